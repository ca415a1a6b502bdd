#pragma once

#include "Result.h"

#include <QString>

#include <memory>

class Clipboard;
class QClipboard;
class QMimeData;

// Copies one profile field to the clipboard as plain text, RTF with the Cyrillic character set, and HTML.
namespace ClipboardCopy {

// Object name of the profile edit that the copy button with this tag copies; empty for an unknown tag.
QString editNameForTag(int tag);

std::unique_ptr<QMimeData> mimeDataFor(const QString &text);

// Replaces everything on the clipboard with `text`. Fails with ClipboardRefused when the clipboard does not
// take it (another program holding it open) or there is none.
Status copy(QClipboard *clipboard, const QString &text);
Status copy(Clipboard &clipboard, const QString &text);

} // namespace ClipboardCopy

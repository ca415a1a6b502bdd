#pragma once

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

// Replaces everything on the clipboard with `text`. Throws TarveloError "Cannot open clipboard" when the
// clipboard does not take it (another program holding it open) or there is none.
void copy(QClipboard *clipboard, const QString &text);
void copy(Clipboard &clipboard, const QString &text);

} // namespace ClipboardCopy

#pragma once

#include <QByteArray>
#include <QString>

// Writes one paragraph of text in the forms a word processor takes from the clipboard.
namespace RtfWriter {

// RTF whose font is declared with the Cyrillic character set (204). Characters outside ASCII are
// \uN escapes with a Windows-1251 fallback byte, so readers without Unicode support keep Cyrillic.
// The text ends with a paragraph break.
QByteArray paragraph(const QString &text);

// The same paragraph as an HTML fragment.
QString htmlParagraph(const QString &text);

// The Windows-1251 byte for a UTF-16 unit, or '?' when the code page lacks it.
char toWindows1251(char16_t unit);

} // namespace RtfWriter

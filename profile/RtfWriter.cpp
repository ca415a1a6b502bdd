/*
 * Turns plain text into clipboard-ready RTF or HTML. The RTF path walks the UTF-16 units one at a
 * time: characters special to RTF are escaped, ASCII goes out as it is, and the rest becomes a
 * Unicode escape followed by a single fallback character looked up in Windows-1251. The output is
 * therefore pure ASCII, whatever the text holds.
 */
#include "RtfWriter.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Windows-1251 bytes 0x80..0xBF; 0x98 is unassigned. 0xC0..0xFF are U+0410..U+044F in order.
// clang-format off
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
// clang-format on

void appendHexByte(QByteArray &out, unsigned char byte)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out += "\\'";
    out += Digits[byte >> 4];
    out += Digits[byte & 0x0f];
}

} // namespace

namespace RtfWriter {

char toWindows1251(char16_t unit)
{
    if (unit < 0x80)
        return char(unit);
    // For example, U+041F is 0x0F past the start of the range and gives 0xCF.
    if (unit >= 0x0410 && unit <= 0x044F)
        return char(0xC0 + (unit - 0x0410));
    // The position in the table is the byte's offset from 0x80: U+20AC at index 8 gives 0x88. The
    // zero that marks the unassigned byte cannot match, since unit 0 has already returned as
    // ASCII.
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == unit)
            return char(0x80 + i);
    }
    return '?';
}

QByteArray paragraph(const QString &text)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}}\r\n"
                     "\\uc1\\pard\\f0\\fs16 ";
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        switch (unit) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case u'\n':
            out += "\\line ";
            break;
        // Dropped, so that a CR LF pair gives one line break, not two.
        case u'\r':
            break;
        default:
            if (unit < 0x20) {
                appendHexByte(out, static_cast<unsigned char>(unit));
            } else if (unit < 0x80) {
                out += char(unit);
            } else {
                // \u takes a signed 16-bit number; surrogate halves go out one by one, as Word writes them.
                out += "\\u" + QByteArray::number(int(static_cast<qint16>(unit)));
                const char fallback = toWindows1251(unit);
                if (fallback == '?')
                    out += '?';
                else
                    appendHexByte(out, static_cast<unsigned char>(fallback));
            }
        }
    }
    out += "\\par\r\n}";
    return out;
}

QString htmlParagraph(const QString &text)
{
    // Escaping keeps <, >, & and double quotes in the text from being read as markup.
    return u"<html><head><meta charset=\"utf-8\"></head><body><p>"_s + text.toHtmlEscaped() + u"</p></body></html>"_s;
}

} // namespace RtfWriter

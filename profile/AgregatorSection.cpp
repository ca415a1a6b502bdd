/*
 * Turns a section name into its number in one pass from left to right: prefix, spaces, sign, base
 * marker, digits.
 */
#include "AgregatorSection.h"

#include <cstdint>
#include <limits>

namespace AgregatorSection {

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    // Letters get their hexadecimal value first and are then refused by base: "a" is 10, which is
    // not below 10, so it ends a decimal number as invalid.
    return v < base ? v : -1;
}

} // namespace

int number(QStringView sectionName)
{
    constexpr int NotANumber = -1;
    if (!sectionName.startsWith(u"SITE"))
        return NotANumber;
    QStringView rest = sectionName.mid(4);
    while (rest.startsWith(u' '))
        rest = rest.mid(1);

    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }

    int base = 10;
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        rest = rest.mid(2);
    }
    // "SITE", "SITE-" and "SITE0x" all end here, with no digits left.
    if (rest.isEmpty())
        return NotANumber;

    // Accumulated as a magnitude; the limit lets -2147483648 through and nothing beyond it.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                        : std::int64_t(std::numeric_limits<std::int32_t>::max());
    std::int64_t magnitude = 0;
    for (QChar c : rest) {
        const int d = digitValue(c, base);
        if (d < 0)
            return NotANumber;
        magnitude = magnitude * base + d;
        // Checked after each digit, so the magnitude never exceeds 16 times the limit plus 15, far
        // inside 64 bits.
        if (magnitude > limit)
            return NotANumber;
    }
    return int(negative ? -magnitude : magnitude);
}

} // namespace AgregatorSection

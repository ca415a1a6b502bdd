#pragma once

#include <QStringView>

namespace AgregatorSection {

// The number of an aggregator section "SITE<n>", or -1 when the name is not one. The prefix is matched
// with case; the rest is a whole number: leading spaces, an optional sign, decimal digits or hexadecimal
// digits after "$", "x", "X", "0x" or "0X", nothing after them, and a value that fits 32 bits.
int number(QStringView sectionName);

inline bool isAgregatorSection(QStringView sectionName)
{
    return number(sectionName) > 0;
}

} // namespace AgregatorSection

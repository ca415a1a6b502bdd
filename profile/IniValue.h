#pragma once

#include "Result.h"

#include <QString>

// A value as the settings file holds it: the text after "key=" on one line, read back trimmed of outer
// blanks and of one pair of enclosing double quotes.
namespace IniValue {

// Whether one line can hold `value`. A line break would end the line and could start a section of its
// own; other control characters (tab aside) an editor shows as nothing, and a page would not take back.
bool fitsOneLine(QStringView value);

// `value` as written after "key=": in double quotes when reading would otherwise lose its outer blanks or
// its enclosing quotes, so it reads back exactly as given. `value` must fit one line.
QString written(const QString &value);

// Why the value of `key` cannot be written (kind InvalidInput); none when it fits one line.
Status refusal(const QString &key, QStringView value);

} // namespace IniValue

/*
 * Decides whether a value can stand on one line of the settings file and gives it the form that
 * survives being read back. The one-line check and the refusal use the same two character tests,
 * so a value is refused exactly when it does not fit. The quoting step checks nothing itself, so
 * callers need to have ruled out unfit values first.
 */
#include "IniValue.h"

#include <algorithm>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace IniValue {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isControl(QChar c)
{
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar(0x7f);
}

} // namespace

bool fitsOneLine(QStringView value)
{
    return std::none_of(value.begin(), value.end(), [](QChar c) { return isLineBreak(c) || isControl(c); });
}

QString written(const QString &value)
{
    // The emptiness test comes first because front() and back() need a character. The value "a"
    // with its quotes gets a second pair, of which reading strips one; a lone quote mark has
    // length 1 and stays bare.
    const bool needsQuotes = !value.isEmpty()
        && (isBlank(value.front()) || isBlank(value.back())
            || (value.size() >= 2 && value.front() == u'"' && value.back() == u'"'));
    return needsQuotes ? u'"' + value + u'"' : value;
}

Status refusal(const QString &key, QStringView value)
{
    // Tested before control characters: \n and \r lie below 0x20 and would otherwise get the less
    // precise message.
    if (std::any_of(value.begin(), value.end(), isLineBreak))
        return Error(Error::Kind::InvalidInput,
                     QCoreApplication::translate(
                         "IniValue",
                         "Значение «%1» содержит перевод строки, а в файле настроек значение занимает одну строку. "
                         "Уберите перевод строки и повторите.")
                         .arg(key));
    if (std::any_of(value.begin(), value.end(), isControl))
        return Error(Error::Kind::InvalidInput,
                     QCoreApplication::translate(
                         "IniValue",
                         "Значение «%1» содержит управляющий символ, который нельзя записать в файл настроек. "
                         "Уберите его и повторите.")
                         .arg(key));
    return std::nullopt;
}

} // namespace IniValue

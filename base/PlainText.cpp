/*
 * Shortens text in one pass, run by run between blanks, and escapes the result for tooltips.
 */
#include "PlainText.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace PlainText {

namespace {

const QString Ellipsis = u"…"_s;

QString elideRun(QStringView run)
{
    if (run.size() <= MaxRunLength)
        return run.toString();
    const qsizetype head = MaxRunLength / 2;
    // The ellipsis takes one character: with a limit of 120, 60 + 1 + 59 remain.
    const qsizetype tail = MaxRunLength - head - 1;
    return run.left(head) + Ellipsis + run.right(tail);
}

} // namespace

QString elided(const QString &text)
{
    QString result;
    const QStringView all = text.size() > MaxLength ? QStringView(text).left(MaxLength) : QStringView(text);
    result.reserve(all.size() + 1);
    qsizetype start = 0;
    // The extra step at i == all.size() flushes the last run, which has no blank after it.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i < all.size() && !all.at(i).isSpace())
            continue;
        result += elideRun(all.mid(start, i - start));
        if (i < all.size())
            result += all.at(i);
        start = i + 1;
    }
    if (text.size() > MaxLength)
        result += Ellipsis;
    return result;
}

QString toolTip(const QString &text)
{
    // Empty text stays empty instead of turning into paragraph markup.
    if (text.isEmpty())
        return text;
    return Qt::convertFromPlainText(elided(text), Qt::WhiteSpaceNormal);
}

} // namespace PlainText

/*
 * Puts a finding's severity into words, joins it with the text into one line, and counts the
 * findings of one severity in a list.
 */
#include "FeedFinding.h"

#include <algorithm>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString FeedFinding::severityText(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QCoreApplication::translate("FeedFinding", "Ошибка");
    case Severity::Warning:
        return QCoreApplication::translate("FeedFinding", "Предупреждение");
    case Severity::Fine:
        // Fine shares the return below with a value outside the enum, so the function returns a
        // text on each path.
        break;
    }
    return QCoreApplication::translate("FeedFinding", "В порядке");
}

QString FeedFinding::line() const
{
    return severityText(severity) + u": "_s + text;
}

int FeedFinding::count(const QList<FeedFinding> &findings, Severity severity)
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const FeedFinding &f) { return f.severity == severity; }));
}

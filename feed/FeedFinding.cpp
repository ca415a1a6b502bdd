#include "FeedFinding.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString FeedFinding::severityText(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return u"Ошибка"_s;
    case Severity::Warning:
        return u"Предупреждение"_s;
    case Severity::Fine:
        break;
    }
    return u"В порядке"_s;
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

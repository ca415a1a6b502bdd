#pragma once

#include <QList>
#include <QString>

// One line of a feed check's findings: how bad it is and what was seen.
struct FeedFinding
{
    enum class Severity {
        Error,
        Warning,
        Fine,
    };

    Severity severity = Severity::Fine;
    QString text;

    bool operator==(const FeedFinding &) const = default;

    // "Ошибка", "Предупреждение", "В порядке".
    static QString severityText(Severity severity);
    // The line as the findings window and its copy show it: the severity, a colon and the text.
    QString line() const;

    static int count(const QList<FeedFinding> &findings, Severity severity);
};

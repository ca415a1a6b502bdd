#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The crash reporter's log: reports one after another, each starting with a marker line, newest last.
// The fatal-signal handler appends records in the same form with plain write() calls.
class CrashLog final
{
public:
    static constexpr int MaxReports = 32;

    // `path` is tried first; `fallbackPath` takes the report when `path` cannot be written.
    CrashLog(const QString &path, const QString &fallbackPath);

    // Beside the executable, named like it with the extension ".elf".
    static QString defaultPath();
    // In `folder`, named like the executable with the extension ".elf".
    static QString pathIn(const QString &folder);
    // The same file name in a folder named after the executable under the user's local data folder.
    static QString defaultFallbackPath();

    const QString &path() const { return m_path; }
    const QString &fallbackPath() const { return m_fallbackPath; }

    // Adds the report and drops all but the newest MaxReports. Returns the file written.
    Result<QString> append(const QString &reportText) const;

    static QByteArray markerLine();
    static QByteArray record(const QString &reportText);
    // The records of a log file, oldest first; empty when the file is missing or unreadable.
    static QList<QByteArray> readRecords(const QString &path);

private:
    static std::optional<QString> appendTo(const QString &path, const QByteArray &record);

    QString m_path;
    QString m_fallbackPath;
};

/*
 * Keeps error reports in one file as a run of records, each begun by a marker line. Adding a
 * report reads the old file, splits it at the markers, appends the new record, drops the oldest
 * surplus and replaces the whole file; if that fails, the same is tried at the fallback path.
 * record() and splitRecords() depend on each other: the writer indents report lines that look like
 * a marker, so the reader can cut wherever a marker begins a line.
 */
#include "CrashLog.h"

#include "AtomicFile.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString executableBaseName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.endsWith(u".exe"_s, Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// A marker counts at the start of the data or right after a newline. For "junk\n" followed by a
// marker, the search finds the newline at 4 and the step forward puts the start at 5. Without a
// marker the start stays -1 and the list is empty.
QList<QByteArray> splitRecords(const QByteArray &data)
{
    const QByteArray marker = CrashLog::markerLine();
    const QByteArray lineAndMarker = '\n' + marker;
    QList<QByteArray> records;
    qsizetype start = data.startsWith(marker) ? 0 : data.indexOf(lineAndMarker);
    if (start > 0)
        ++start;
    // Anything before the first marker (a torn write) is dropped.
    while (start >= 0 && start < data.size()) {
        // Searching from start + 1 passes over the current marker. If a 40-byte record is followed
        // by another, the newline is found at 39 and the next record starts at 40. With no further
        // marker, the rest of the data is taken and the -1 ends the loop.
        qsizetype next = data.indexOf(lineAndMarker, start + 1);
        if (next >= 0)
            ++next;
        QByteArray r = data.mid(start, next < 0 ? -1 : next - start);
        // A last record cut off in mid-line gets its newline back; otherwise the marker of the
        // record joined after it would not begin a line.
        if (!r.endsWith('\n'))
            r += '\n';
        records.append(r);
        start = next;
    }
    return records;
}

} // namespace

CrashLog::CrashLog(const QString &path, const QString &fallbackPath)
    : m_path(path)
    , m_fallbackPath(fallbackPath)
{
}

QString CrashLog::defaultPath()
{
    return pathIn(QCoreApplication::applicationDirPath());
}

QString CrashLog::pathIn(const QString &folder)
{
    return folder + u'/' + executableBaseName() + u".elf"_s;
}

QString CrashLog::defaultFallbackPath()
{
    const QString base = executableBaseName();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u'/' + base + u'/' + base
        + u".elf"_s;
}

QByteArray CrashLog::markerLine()
{
    return "==== Tarvelo error report ====\n";
}

QByteArray CrashLog::record(const QString &reportText)
{
    QByteArray out = markerLine();
    const QList<QByteArray> lines = reportText.toUtf8().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Text ending in a newline splits into a last empty piece. Dropping it makes "a" and "a\n"
        // give the same record, and empty text gives the marker alone.
        if (i == lines.size() - 1 && lines[i].isEmpty())
            break;
        // A message may hold anything; keep its lines from passing for the start of a record.
        if (lines[i].startsWith("===="))
            out += ' ';
        out += lines[i];
        out += '\n';
    }
    return out;
}

QList<QByteArray> CrashLog::readRecords(const QString &path)
{
    const Result<QByteArray> bytes = RegularFile::readAll(path);
    return bytes ? splitRecords(bytes.value()) : QList<QByteArray>();
}

// The returned path tells which of the two files took the report. When both fail, the error joins
// both reasons.
Result<QString> CrashLog::append(const QString &reportText) const
{
    const QByteArray newRecord = record(reportText);
    const std::optional<QString> error = appendTo(m_path, newRecord);
    if (!error)
        return m_path;
    if (m_fallbackPath.isEmpty())
        return Error(Error::Kind::WriteRefused, *error);
    QDir().mkpath(QFileInfo(m_fallbackPath).absolutePath());
    if (const std::optional<QString> fallbackError = appendTo(m_fallbackPath, newRecord))
        return Error(Error::Kind::WriteRefused, *error + u"; "_s + *fallbackError);
    return m_fallbackPath;
}

std::optional<QString> CrashLog::appendTo(const QString &path, const QByteArray &newRecord)
{
    // The log's name is made up beside the settings file or the executable, where a shared folder may hold a
    // link by that name to a file of the user's, or a FIFO that would block the read: only a regular file
    // of its own is read and replaced.
    if (RegularFile::isTakenByOther(path))
        return path + QCoreApplication::translate("CrashLog", ": не обычный файл");
    QList<QByteArray> records;
    QFileDevice::Permissions permissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Replacing the file would lose its access rights, so those of an existing log are carried
    // over; the defaults above apply to a new one.
    if (RegularFile::kindOf(path) != RegularFile::Kind::Missing) {
        permissions = QFile::permissions(path);
        const Result<QByteArray> existing = RegularFile::readAll(path);
        // An existing log that cannot be read is left alone: going on would replace its reports
        // with the new one.
        if (!existing)
            return path + u": "_s + existing.error().message();
        records = splitRecords(existing.value());
    }
    records.append(newRecord);
    // The newest records are at the end, so the surplus goes from the front: 33 records lose the
    // first and leave 32.
    if (records.size() > MaxReports)
        records.remove(0, records.size() - MaxReports);

    if (const Status refused = AtomicFile::replace(path, records.join(), permissions))
        return path + u": "_s + (refused->reason().isEmpty() ? refused->message() : refused->reason());
    return std::nullopt;
}

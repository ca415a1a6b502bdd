#include "FileBackup.h"

#include "AtomicFile.h"
#include "Error.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <filesystem>
#include <functional>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// Status writes may come from other threads than the settings file's.
QMutex &mutex()
{
    static QMutex m;
    return m;
}

QSet<QString> &backedUp()
{
    static QSet<QString> paths;
    return paths;
}

} // namespace

namespace FileBackup {

Notices *notices()
{
    static Notices instance;
    return &instance;
}

QString backupPath(const QString &path, int generation)
{
    if (generation > 0)
        return path + u".bak."_s + QString::number(generation);
    return path + u".bak"_s;
}

namespace {

// Moves each generation one older, the oldest dropping out, and writes the newest with `writeNewest`.
// Renames work on the names themselves: a link among them would be replaced, never followed, but none is
// there.
Status rotateAndWrite(const QString &path, const std::function<Status(const QString &newest)> &writeNewest)
{
    for (int generation = Generations - 1; generation > 0; --generation) {
        const QString older = backupPath(path, generation - 1);
        if (!QFileInfo::exists(older))
            continue;
        std::error_code error;
        std::filesystem::rename(QFileInfo(older).filesystemFilePath(),
                                QFileInfo(backupPath(path, generation)).filesystemFilePath(), error);
        if (error)
            return Error::writeRefused(backupPath(path, generation), error.value());
    }
    return writeNewest(backupPath(path));
}

// Takes a generation of `path` unless one was taken in this run and `always` is false; from `current`, the
// file's bytes, when the caller has them.
Status backUp(const QString &path, bool always, const QByteArray *current = nullptr)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&mutex());
    if (!always && backedUp().contains(key))
        return std::nullopt;
    if (RegularFile::kindOf(path) == RegularFile::Kind::Missing) {
        backedUp().insert(key);
        return std::nullopt;
    }
    // The backups' names are made up here, and a shared folder may already hold a link by one of them to a
    // file of the user's: it is never written through, nor moved away.
    for (int generation = 0; generation < Generations; ++generation) {
        const QString backup = backupPath(path, generation);
        if (RegularFile::isTakenByOther(backup)) {
            backedUp().insert(key);
            lock.unlock();
            Q_EMIT notices()->skipped(
                QCoreApplication::translate("FileBackup", "Резервная копия не создана: %1 — не обычный файл")
                    .arg(QFileInfo(backup).fileName()));
            return std::nullopt;
        }
    }
    Status refused;
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (current) {
        refused = rotateAndWrite(
            path, [&](const QString &newest) { return AtomicFile::replace(newest, *current, permissions); });
    } else {
        // Copied, not read: a status file may hold a hundred megabytes.
        QFile file;
        if (Status unreadable = RegularFile::openForReading(path, file))
            return unreadable;
        refused = rotateAndWrite(
            path, [&](const QString &newest) { return AtomicFile::replaceWithCopy(newest, file, permissions); });
    }
    if (refused)
        return refused;
    backedUp().insert(key);
    return std::nullopt;
}

} // namespace

Status keepPrevious(const QString &path)
{
    return backUp(path, false);
}

Status keepGeneration(const QString &path)
{
    return backUp(path, true);
}

Status keepGeneration(const QString &path, const QByteArray &current)
{
    return backUp(path, true, &current);
}

void startNewRun()
{
    const QMutexLocker lock(&mutex());
    backedUp().clear();
}

} // namespace FileBackup

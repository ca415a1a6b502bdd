#include "FileBackup.h"

#include "AtomicFile.h"
#include "Error.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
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

// How the newest generation is written at `newest`, with the file's `permissions`.
using WriteNewest = std::function<Status(const QString &newest, QFileDevice::Permissions permissions)>;

// Takes a generation of `path` unless one was taken in this run and `always` is false.
Status backUp(const QString &path, bool always, const WriteNewest &writeNewest)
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
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (Status refused = rotateAndWrite(path, [&](const QString &newest) { return writeNewest(newest, permissions); }))
        return refused;
    backedUp().insert(key);
    return std::nullopt;
}

// The newest generation written from `bytes`.
WriteNewest fromBytes(const QByteArray &bytes)
{
    return [&bytes](const QString &newest, QFileDevice::Permissions permissions) {
        return AtomicFile::replace(newest, bytes, permissions);
    };
}

Status backUpCopy(const QString &path, bool always)
{
    return backUp(path, always, [&path](const QString &newest, QFileDevice::Permissions permissions) {
        // Copied, not read: a status file may hold a hundred megabytes.
        QFile file;
        if (Status unreadable = RegularFile::openForReading(path, file))
            return unreadable;
        return AtomicFile::replaceWithCopy(newest, file, permissions);
    });
}

// Gives the file at `path` the name `newest` as well, in place of what stands there, when the file has no
// other name: the rename that then replaces `path` leaves the old file as the generation, nothing copied.
// A file of other names too (a link of the author's, or `path` a symbolic link) would go on changing under
// the generation's name. False, with nothing changed, when it is not done.
bool linkAs(const QString &path, const QString &newest)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = QFileInfo(path).filesystemFilePath();
    if (fs::symlink_status(file, error).type() != fs::file_type::regular || error
        || fs::hard_link_count(file, error) != 1 || error)
        return false;
    const fs::path link = QFileInfo(newest + u".%1"_s.arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')))
                              .filesystemFilePath();
    fs::create_hard_link(file, link, error);
    if (error)
        return false;
    fs::rename(link, QFileInfo(newest).filesystemFilePath(), error);
    if (error) {
        fs::remove(link, error);
        return false;
    }
    return true;
}

} // namespace

Error asRefusedWrite(const QString &path, const Error &backup)
{
    const QString reason = backup.reason().isEmpty() ? backup.message() : backup.reason();
    return Error(Error::Kind::WriteRefused, Error::writeRefused(path, 0).message(), reason);
}

Status writeKeepingGeneration(const QString &path, const QByteArray &current, const QByteArray &bytes)
{
    bool linked = false;
    const Status written = AtomicFile::write(path, bytes, [&]() -> Status {
        const Status refused = backUp(path, true, [&](const QString &newest, QFileDevice::Permissions permissions) {
            linked = linkAs(path, newest);
            return linked ? Status() : fromBytes(current)(newest, permissions);
        });
        return refused ? Status(asRefusedWrite(path, *refused)) : Status();
    });
    if (written && linked) {
        // The new file did not take the old one's place, so the generation is still another name of the file
        // and would follow its later changes: it becomes a copy of its own.
        AtomicFile::replace(backupPath(path), current, QFile::permissions(path));
    }
    return written;
}

Status keepPrevious(const QString &path)
{
    return backUpCopy(path, false);
}

Status keepGeneration(const QString &path)
{
    return backUpCopy(path, true);
}

void startNewRun()
{
    const QMutexLocker lock(&mutex());
    backedUp().clear();
}

} // namespace FileBackup

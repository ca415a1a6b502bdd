#include "FileBackup.h"

#include "AtomicFile.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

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

QString backupPath(const QString &path)
{
    return path + u".bak"_s;
}

Status keepPrevious(const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&mutex());
    if (backedUp().contains(key))
        return std::nullopt;
    if (RegularFile::kindOf(path) == RegularFile::Kind::Missing) {
        backedUp().insert(key);
        return std::nullopt;
    }
    // The backup's name is made up here, and a shared folder may already hold a link by that name to a file
    // of the user's: it is never written through, nor moved away.
    const QString backup = backupPath(path);
    if (RegularFile::isTakenByOther(backup)) {
        backedUp().insert(key);
        lock.unlock();
        Q_EMIT notices()->skipped(
            u"Резервная копия не создана: %1 — не обычный файл"_s.arg(QFileInfo(backup).fileName()));
        return std::nullopt;
    }
    const Result<QByteArray> bytes = RegularFile::readAll(path);
    if (!bytes)
        return bytes.error();
    if (Status refused = AtomicFile::replace(backup, bytes.value(), QFile::permissions(path)))
        return refused;
    backedUp().insert(key);
    return std::nullopt;
}

void startNewRun()
{
    const QMutexLocker lock(&mutex());
    backedUp().clear();
}

} // namespace FileBackup

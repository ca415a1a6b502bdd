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

QString backupPath(const QString &path)
{
    return path + u".bak"_s;
}

Status keepPrevious(const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const QMutexLocker lock(&mutex());
    if (backedUp().contains(key))
        return std::nullopt;
    if (RegularFile::kindOf(path) == RegularFile::Kind::Missing) {
        backedUp().insert(key);
        return std::nullopt;
    }
    const Result<QByteArray> bytes = RegularFile::readAll(path);
    if (!bytes)
        return bytes.error();
    if (Status refused = AtomicFile::write(backupPath(path), bytes.value()))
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

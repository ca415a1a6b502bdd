#include "AtomicFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace AtomicFile {

namespace {

Error refused(const QString &path, int systemError, const QFileDevice &file)
{
    Error error = Error::writeRefused(path, systemError);
    if (error.reason().isEmpty())
        return Error(error.kind(), error.message(), file.errorString());
    return error;
}

} // namespace

Status write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

Status write(const QString &path, const std::function<bool(QIODevice &)> &produce)
{
    // errno is read right after the call that failed: QSaveFile reports only its own, English, text.
    errno = 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refused(path, errno, file);
    if (!produce(file) || !file.flush()) {
        const int reason = errno;
        file.cancelWriting();
        return refused(path, reason, file);
    }
    if (!file.commit())
        return refused(path, errno, file);
    return std::nullopt;
}

Status replace(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    // QSaveFile resolves a link at `path` and writes its target; a rename replaces the name itself. The
    // temporary is made beside `path` so that the rename stays within one file system.
    errno = 0;
    QTemporaryFile file(path + u".XXXXXX"_s);
    if (!file.open())
        return refused(path, errno, file);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return refused(path, errno, file);
    if (!file.setPermissions(permissions))
        return refused(path, errno, file);
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return refused(path, errno, file);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return refused(path, errno, file);
    file.setAutoRemove(false);
#else
    // Windows renames onto no existing name; removing a link removes the link, not its target.
    QFile::remove(path);
    if (!file.rename(path))
        return refused(path, 0, file);
    file.setAutoRemove(false);
#endif
    return std::nullopt;
}

} // namespace AtomicFile

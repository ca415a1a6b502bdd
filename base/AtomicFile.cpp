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

// QSaveFile's new copy, filled by `produce`; `beforeReplace`, when given, runs before the copy takes the
// file's place.
Status save(const QString &path, const std::function<bool(QIODevice &)> &produce,
            const std::function<Status()> &beforeReplace)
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
    if (beforeReplace) {
        if (Status stopped = beforeReplace()) {
            file.cancelWriting();
            return stopped;
        }
    }
    errno = 0;
    if (!file.commit())
        return refused(path, errno, file);
    return std::nullopt;
}

// Writes the content into the open temporary `file`; false, with errno set where the system gave one,
// when it could not.
using Fill = std::function<bool(QFile &file)>;

Status replaceWith(const QString &path, QFileDevice::Permissions permissions, const Fill &fill)
{
    // QSaveFile resolves a link at `path` and writes its target; a rename replaces the name itself. The
    // temporary is made beside `path` so that the rename stays within one file system.
    errno = 0;
    QTemporaryFile file(path + u".XXXXXX"_s);
    if (!file.open())
        return refused(path, errno, file);
    if (!fill(file) || !file.flush())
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

bool copyContent(QFile &source, QFile &target)
{
#ifdef Q_OS_LINUX
    // Within the kernel: no buffer of the file's size in this process, and no copy through it.
    bool copiedAny = false;
    for (;;) {
        const ssize_t copied = ::copy_file_range(source.handle(), nullptr, target.handle(), nullptr, 1 << 30, 0);
        // Some file systems answer "nothing" to a first call for a file that has content.
        if (copied == 0 && (copiedAny || source.size() == 0))
            return true;
        if (copied == 0)
            break;
        if (copied > 0) {
            copiedAny = true;
            continue;
        }
        if (errno == EINTR)
            continue;
        // Another file system under each, or one that cannot: copied below as everywhere else.
        const bool unsupported = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
        if (copiedAny || !unsupported)
            return false;
        break;
    }
#endif
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(piece.data(), piece.size());
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (target.write(piece.constData(), read) != read)
            return false;
    }
}

} // namespace

Status write(const QString &path, const QByteArray &bytes)
{
    return write(path, bytes, {});
}

Status write(const QString &path, const std::function<bool(QIODevice &)> &produce)
{
    return save(path, produce, {});
}

Status write(const QString &path, const QByteArray &bytes, const std::function<Status()> &beforeReplace)
{
    return save(
        path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, beforeReplace);
}

Status replace(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions)
{
    return replaceWith(path, permissions, [&bytes](QFile &file) { return file.write(bytes) == bytes.size(); });
}

Status replaceWithCopy(const QString &path, QFile &source, QFileDevice::Permissions permissions)
{
    return replaceWith(path, permissions, [&source](QFile &file) { return copyContent(source, file); });
}

} // namespace AtomicFile

#include "RegularFile.h"

#include "LargePages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace RegularFile {

namespace {

// The whole of an open file, however it changes meanwhile; a large one, as `memory` asks, into memory that
// the system may back with large pages.
QByteArray readWhole(QFile &file, Memory memory)
{
    const qint64 expected = file.size();
    if (expected < LargePages::Worthwhile)
        return file.readAll();
    QByteArray bytes(expected, Qt::Uninitialized);
    if (memory == Memory::LargePages)
        LargePages::advise(bytes.data(), bytes.size());
    qint64 got = 0;
    while (got < expected) {
        const qint64 read = file.read(bytes.data() + got, expected - got);
        if (read <= 0)
            break;
        got += read;
    }
    bytes.resize(got);
    if (got == expected)
        bytes += file.readAll();
    return bytes;
}

#ifdef Q_OS_UNIX
Kind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Directory;
    if (S_ISFIFO(mode))
        return Kind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}
#endif

QString notRegular(Kind kind)
{
    return QCoreApplication::translate("RegularFile", "это не обычный файл, а %1").arg(kindName(kind));
}

} // namespace

Kind kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Kind::Missing;
    return kindOfMode(st.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Missing;
    if (info.isDir())
        return Kind::Directory;
    return info.isFile() ? Kind::Regular : Kind::Other;
#endif
}

bool isTakenByOther(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st
    {
    };
    // A path that can't be looked at is not taken: writing there fails with the system's own reason.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode);
#else
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
#endif
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
        return QCoreApplication::translate("RegularFile", "отсутствующий файл");
    case Kind::Regular:
        return QCoreApplication::translate("RegularFile", "обычный файл");
    case Kind::Directory:
        return QCoreApplication::translate("RegularFile", "папка");
    case Kind::Fifo:
        return QCoreApplication::translate("RegularFile", "именованный канал (FIFO)");
    case Kind::Device:
        return QCoreApplication::translate("RegularFile", "устройство");
    case Kind::Socket:
        return QCoreApplication::translate("RegularFile", "сокет");
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("RegularFile", "особый файл");
}

Status openForReading(const QString &path, QFile &file)
{
    const Kind kind = kindOf(path);
    if (kind != Kind::Regular && kind != Kind::Missing)
        return Error(Error::Kind::NotRegularFile, notRegular(kind));

#ifdef Q_OS_UNIX
    // The kind may change between the look above and the open: O_NONBLOCK keeps a FIFO put there meanwhile
    // from blocking the open, and fstat checks what was actually opened. The look comes first so that a
    // device is never opened at all (opening some has effects).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Error(errno == ENOENT ? Error::Kind::MissingFile : Error::Kind::ReadFailed, Error::systemReason(errno));
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error(Error::Kind::NotRegularFile, notRegular(kindOfMode(st.st_mode)));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Error(Error::Kind::ReadFailed, file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error(Error::Kind::ReadFailed, file.errorString());
#endif
    return std::nullopt;
}

Result<QByteArray> readAll(const QString &path, Memory memory)
{
    QFile file;
    if (Status refused = openForReading(path, file))
        return *refused;
    QByteArray bytes = readWhole(file, memory);
    if (file.error() != QFileDevice::NoError)
        return Error(Error::Kind::ReadFailed, file.errorString());
    return bytes;
}

} // namespace RegularFile

#include "AtomicFile.h"

#include <QSaveFile>

#include <cerrno>

namespace AtomicFile {

namespace {

Error refused(const QString &path, int systemError, const QSaveFile &file)
{
    Error error = Error::writeRefused(path, systemError);
    if (error.reason().isEmpty())
        return Error(error.kind(), error.message(), file.errorString());
    return error;
}

} // namespace

Status write(const QString &path, const QByteArray &bytes)
{
    // errno is read right after the call that failed: QSaveFile reports only its own, English, text.
    errno = 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return refused(path, errno, file);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int reason = errno;
        file.cancelWriting();
        return refused(path, reason, file);
    }
    if (!file.commit())
        return refused(path, errno, file);
    return std::nullopt;
}

} // namespace AtomicFile

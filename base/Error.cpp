/*
 * Builds the error values for refused writes and the text shown for them. An errno value passes
 * through systemReason() into the reason, which text() puts on a line below the message. Callers
 * must save errno right after the failing call, since later calls may overwrite it.
 */
#include "Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

Error::Error(Kind kind, QString message, QString reason)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_reason(std::move(reason))
{
}

QString Error::text() const
{
    return m_reason.isEmpty() ? m_message : m_message + u'\n' + m_reason;
}

Error Error::writeRefused(const QString &path, int systemError)
{
    return Error(Kind::WriteRefused,
                 QCoreApplication::translate("Error", "Unable to write to %1")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                 systemReason(systemError));
}

QString Error::systemReason(int systemError)
{
    switch (systemError) {
    // No errno was set: the reason stays empty, so text() gives the message alone and AtomicFile
    // falls back to the device's own error text.
    case 0:
        return {};
    case ENOSPC:
        return QCoreApplication::translate("Error", "Нет места на устройстве");
#ifdef EDQUOT
    case EDQUOT:
        return QCoreApplication::translate("Error", "Превышена дисковая квота");
#endif
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Error", "Отказано в доступе");
    case EROFS:
        return QCoreApplication::translate("Error", "Файловая система доступна только для чтения");
    case ENOENT:
        return QCoreApplication::translate("Error", "Нет такого файла или каталога");
    case EISDIR:
        return QCoreApplication::translate("Error", "Это каталог");
    case EIO:
        return QCoreApplication::translate("Error", "Ошибка ввода-вывода");
    case EFBIG:
        return QCoreApplication::translate("Error", "Файл слишком велик");
    case EBUSY:
        return QCoreApplication::translate("Error", "Файл занят");
    default:
        // The C library's text follows the process locale, hence the local 8-bit decoding.
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

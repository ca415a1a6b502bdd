#include "Error.h"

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
                 u"Unable to write to %1"_s.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                 systemReason(systemError));
}

QString Error::systemReason(int systemError)
{
    switch (systemError) {
    case 0:
        return {};
    case ENOSPC:
        return u"Нет места на устройстве"_s;
#ifdef EDQUOT
    case EDQUOT:
        return u"Превышена дисковая квота"_s;
#endif
    case EACCES:
    case EPERM:
        return u"Отказано в доступе"_s;
    case EROFS:
        return u"Файловая система доступна только для чтения"_s;
    case ENOENT:
        return u"Нет такого файла или каталога"_s;
    case EISDIR:
        return u"Это каталог"_s;
    case EIO:
        return u"Ошибка ввода-вывода"_s;
    case EFBIG:
        return u"Файл слишком велик"_s;
    case EBUSY:
        return u"Файл занят"_s;
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

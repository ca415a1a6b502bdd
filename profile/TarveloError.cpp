#include "TarveloError.h"

TarveloError::TarveloError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

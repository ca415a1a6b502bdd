#pragma once

#include <QString>

#include <stdexcept>

// The one exception type the program throws for its own failures. Handlers let it escape to the
// application's central error handler, which reports it and keeps the program running.
class TarveloError : public std::runtime_error
{
public:
    explicit TarveloError(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};

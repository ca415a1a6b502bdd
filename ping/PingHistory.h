#pragma once

#include "Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One ping as the history keeps it.
struct PingRecord
{
    QDateTime when;
    QString server;
    // The blog's address: the profile the ping was made for.
    QString blog;
    QString answer;
    bool accepted = false;

    bool operator==(const PingRecord &) const = default;
};

// The pings made, newest last, kept in a JSON file beside the settings file. Servers ban repeat pings,
// so the history also answers whether a server was pinged for a blog a short while ago.
class PingHistory final
{
public:
    static constexpr char16_t FileName[] = u"Tarvelo.pings.json";
    static constexpr int MaxRecords = 2000;
    static constexpr int RepeatMinutes = 30;

    static QString pathForSettings(const QString &settingsPath);

    explicit PingHistory(QString path);

    const QString &path() const { return m_path; }
    const QList<PingRecord> &records() const { return m_records; }

    // A missing file is an empty history; a file that can't be understood is an error (InvalidContent),
    // and the history stays empty.
    Status load();
    // Adds the record and writes the whole file anew; the record stays in memory when the write fails.
    Status add(const PingRecord &record);

    // The newest ping of `server` for `blog`.
    std::optional<PingRecord> last(const QString &server, const QString &blog) const;
    // When that ping was less than RepeatMinutes before `now`: the time to ask about.
    std::optional<QDateTime> recent(const QString &server, const QString &blog, const QDateTime &now) const;
    // "Этот сервер уже пинговали в 14:05. Пинговать снова?"
    static QString repeatQuestion(const QDateTime &when);

    static QByteArray serialize(const QList<PingRecord> &records);
    static Result<QList<PingRecord>> parse(const QByteArray &json);

private:
    QString m_path;
    QList<PingRecord> m_records;
};

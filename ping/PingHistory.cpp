/*
 * Holds the pings in a list in memory and mirrors it to a JSON file. load() replaces the list with
 * what parse() accepts, and add() appends one record and rewrites the file from the whole list
 * through serialize(). last() and recent() look only at memory. So load() has to come first:
 * without it, add() would replace the earlier pings in the file with the new one alone.
 */
#include "PingHistory.h"

#include "AtomicFile.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

QString PingHistory::pathForSettings(const QString &settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath(QStringView(FileName).toString());
}

PingHistory::PingHistory(QString path)
    : m_path(std::move(path))
{
}

Status PingHistory::load()
{
    m_records.clear();
    if (RegularFile::kindOf(m_path) == RegularFile::Kind::Missing)
        return std::nullopt;
    const Result<QByteArray> bytes = RegularFile::readAll(m_path);
    if (!bytes)
        return bytes.error();
    Result<QList<PingRecord>> records = parse(bytes.value());
    if (!records)
        return records.error();
    m_records = std::move(records.value());
    return std::nullopt;
}

Status PingHistory::add(const PingRecord &record)
{
    m_records.append(record);
    // The oldest records stand at the front and go first: with 2001 records one is removed.
    if (m_records.size() > MaxRecords)
        m_records.remove(0, m_records.size() - MaxRecords);
    return AtomicFile::write(m_path, serialize(m_records));
}

std::optional<PingRecord> PingHistory::last(const QString &server, const QString &blog) const
{
    // Searching from the end makes the first match the one added last, whatever its time says.
    for (auto it = m_records.crbegin(); it != m_records.crend(); ++it) {
        if (it->server == server && it->blog == blog)
            return *it;
    }
    return std::nullopt;
}

std::optional<QDateTime> PingHistory::recent(const QString &server, const QString &blog, const QDateTime &now) const
{
    const std::optional<PingRecord> record = last(server, blog);
    // The limit is 30 * 60 = 1800 s: a ping 1799 s old is still recent, one 1800 s old is not. A
    // record later than now, as after the clock was set back, gives a negative difference and
    // needs the separate test.
    if (!record || record->when.secsTo(now) >= RepeatMinutes * 60 || record->when > now)
        return std::nullopt;
    return record->when;
}

QString PingHistory::repeatQuestion(const QDateTime &when)
{
    return QCoreApplication::translate("PingHistory", "Этот сервер уже пинговали в %1. Пинговать снова?")
        .arg(QLocale().toString(when.toLocalTime().time(), QLocale::ShortFormat));
}

QByteArray PingHistory::serialize(const QList<PingRecord> &records)
{
    QJsonArray array;
    for (const PingRecord &record : records) {
        // UTC keeps the time right when the time zone changes. ISODate drops the milliseconds, so
        // a record read back may not equal the one added.
        array.append(QJsonObject{{u"when"_s, record.when.toUTC().toString(Qt::ISODate)},
                                 {u"server"_s, record.server},
                                 {u"blog"_s, record.blog},
                                 {u"answer"_s, record.answer},
                                 {u"accepted"_s, record.accepted}});
    }
    return QJsonDocument(QJsonObject{{u"pings"_s, array}}).toJson();
}

Result<QList<PingRecord>> PingHistory::parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("PingHistory", "Не удалось прочитать историю пингов"),
                     error.errorString());
    QList<PingRecord> records;
    // A missing "pings" key, or one that is not an array, gives an empty list and no error.
    for (const QJsonValue &value : document.object().value(u"pings"_s).toArray()) {
        const QJsonObject object = value.toObject();
        PingRecord record{QDateTime::fromString(object.value(u"when"_s).toString(), Qt::ISODate),
                          object.value(u"server"_s).toString(), object.value(u"blog"_s).toString(),
                          object.value(u"answer"_s).toString(), object.value(u"accepted"_s).toBool()};
        // Members of the wrong type become empty strings, so a damaged entry is dropped here
        // without failing the rest, and the next add() writes the file without it.
        if (record.when.isValid() && !record.server.isEmpty())
            records.append(record);
    }
    return records;
}

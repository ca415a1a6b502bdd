#include "SubmissionStatusStore.h"

#include "AtomicFile.h"
#include "FileBackup.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int FormatVersion = 1;
// A file with records of further profiles: an older version moves it aside rather than lose them on a save.
constexpr int ProfilesFormatVersion = 2;
const QString ProfilesKey = QStringLiteral("profiles");

bool isEmpty(const SubmissionStatusStore::Record &record)
{
    return std::all_of(record.statuses.cbegin(), record.statuses.cend(),
                       [](const SubmissionStatus &s) { return s.isNone(); })
        && std::all_of(record.history.cbegin(), record.history.cend(), [](const auto &h) { return h.isEmpty(); });
}

// Applies a status to one record; false when nothing changed.
bool apply(SubmissionStatusStore::Record &record, const QString &url, const SubmissionStatus &status, bool automatic,
           const QString &answer)
{
    const SubmissionStatus before = record.statuses.value(url);
    if (status.isNone()) {
        if (!record.statuses.remove(url))
            return false;
    } else {
        if (before == status)
            return false;
        record.statuses.insert(url, status);
    }
    QList<SubmissionChange> &changes = record.history[url];
    changes.append({QDateTime::currentDateTime(), status.state, automatic, automatic ? answer : QString(), before});
    if (changes.size() > SubmissionStatusStore::MaxHistory)
        changes.removeFirst();
    return true;
}

bool takeBackLast(SubmissionStatusStore::Record &record, const QString &url)
{
    auto changes = record.history.find(url);
    if (changes == record.history.end() || changes->isEmpty())
        return false;
    const SubmissionStatus before = changes->takeLast().before;
    if (changes->isEmpty())
        record.history.erase(changes);
    if (before.isNone())
        record.statuses.remove(url);
    else
        record.statuses.insert(url, before);
    return true;
}

} // namespace

QString SubmissionStatusStore::pathForSettings(const QString &settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath(QString::fromUtf16(FileName));
}

SubmissionStatusStore::SubmissionStatusStore(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

namespace {

Result<QJsonObject> parseRoot(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Error(Error::Kind::InvalidContent,
                     u"не JSON: %1 (позиция %2)"_s.arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return Error(Error::Kind::InvalidContent, u"ожидался объект JSON"_s);
    return document.object();
}

} // namespace

Result<SubmissionStatusStore::Statuses> SubmissionStatusStore::parse(const QByteArray &json)
{
    const Result<QJsonObject> root = parseRoot(json);
    if (!root)
        return root.error();
    return statusesOf(*root);
}

Result<SubmissionStatusStore::Statuses> SubmissionStatusStore::statusesOf(const QJsonObject &root)
{
    const QJsonValue version = root.value(u"format"_s);
    const bool withProfiles
        = version.isDouble() && version.toInt() == ProfilesFormatVersion && root.value(ProfilesKey).isObject();
    if (!version.isDouble() || (version.toInt() != FormatVersion && !withProfiles))
        return Error(Error::Kind::InvalidContent, u"неизвестная версия формата"_s);
    const QJsonValue list = root.value(u"statuses"_s);
    if (!list.isObject())
        return Error(Error::Kind::InvalidContent, u"нет списка статусов"_s);

    const QJsonObject entries = list.toObject();
    Statuses statuses;
    statuses.reserve(entries.size());
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const std::optional<SubmissionStatus::State> state
            = SubmissionStatus::fromKey(entry.value(u"status"_s).toString());
        const QDate date = QDate::fromString(entry.value(u"date"_s).toString(), Qt::ISODate);
        if (!it.value().isObject() || !state || !date.isValid())
            return Error(Error::Kind::InvalidContent, u"неверная запись для адреса «%1»"_s.arg(it.key().left(200)));
        // The page and the day of the last listing check are optional: older files have neither.
        const QDate checked = QDate::fromString(entry.value(u"checked"_s).toString(), Qt::ISODate);
        statuses.insert(it.key(),
                        SubmissionStatus{*state, date, entry.value(u"page"_s).toString(), checked,
                                         entry.value(u"unlisted"_s).toBool()});
    }
    return statuses;
}

SubmissionStatusStore::History SubmissionStatusStore::parseHistory(const QByteArray &json)
{
    return historyOf(QJsonDocument::fromJson(json).object());
}

SubmissionStatusStore::History SubmissionStatusStore::historyOf(const QJsonObject &root)
{
    History history;
    const QJsonObject all = root.value(u"history"_s).toObject();
    const auto stateOf = [](const QString &key) -> std::optional<SubmissionStatus::State> {
        if (key == u"none")
            return SubmissionStatus::State::None;
        return SubmissionStatus::fromKey(key);
    };
    for (auto it = all.begin(); it != all.end(); ++it) {
        QList<SubmissionChange> changes;
        for (const QJsonValue &value : it.value().toArray()) {
            const QJsonObject entry = value.toObject();
            SubmissionChange change;
            change.when = QDateTime::fromString(entry.value(u"when"_s).toString(), Qt::ISODate);
            const std::optional<SubmissionStatus::State> state = stateOf(entry.value(u"status"_s).toString());
            const std::optional<SubmissionStatus::State> before = stateOf(entry.value(u"before"_s).toString());
            if (!change.when.isValid() || !state || !before)
                continue;
            change.state = *state;
            change.automatic = entry.value(u"how"_s).toString() == u"auto";
            change.answer = entry.value(u"answer"_s).toString();
            change.before = {*before, QDate::fromString(entry.value(u"beforeDate"_s).toString(), Qt::ISODate)};
            changes.append(change);
        }
        if (!changes.isEmpty())
            history.insert(it.key(), changes.mid(qMax(0, changes.size() - MaxHistory)));
    }
    return history;
}

QByteArray SubmissionStatusStore::serialize(const Statuses &statuses, const History &history)
{
    // Written by hand: building a QJsonObject inserts each key into a sorted array, which is quadratic
    // in the number of entries and the slowest part of a save by far.
    std::vector<Statuses::const_iterator> urls;
    urls.reserve(size_t(statuses.size()));
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        if (!it->isNone())
            urls.push_back(it);
    }
    std::sort(urls.begin(), urls.end(), [](const auto &a, const auto &b) { return a.key() < b.key(); });

    QString out;
    out.reserve(qsizetype(64 + urls.size() * 96));
    out += u"{\n    \"format\": %1,\n    \"statuses\": {"_s.arg(FormatVersion);
    const auto appendString = [&out](const QString &text) {
        out += u'"';
        const bool plain = std::all_of(text.begin(), text.end(),
                                       [](QChar c) { return c.unicode() >= 0x20 && c != u'"' && c != u'\\'; });
        if (plain) {
            out += text;
            out += u'"';
            return;
        }
        for (const QChar c : text) {
            switch (c.unicode()) {
            case u'"':
                out += u"\\\""_s;
                break;
            case u'\\':
                out += u"\\\\"_s;
                break;
            case u'\n':
                out += u"\\n"_s;
                break;
            case u'\r':
                out += u"\\r"_s;
                break;
            case u'\t':
                out += u"\\t"_s;
                break;
            default:
                if (c.unicode() < 0x20)
                    out += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
                else
                    out += c;
            }
        }
        out += u'"';
    };
    bool first = true;
    for (const Statuses::const_iterator &it : urls) {
        const SubmissionStatus &status = it.value();
        out += first ? u"\n        "_s : u",\n        "_s;
        first = false;
        appendString(it.key());
        out += u": {\"status\": \""_s + SubmissionStatus::key(status.state) + u"\", \"date\": \""_s
            + status.date.toString(Qt::ISODate) + u'"';
        if (!status.page.isEmpty()) {
            out += u", \"page\": "_s;
            appendString(status.page);
        }
        if (status.checked.isValid())
            out += u", \"checked\": \""_s + status.checked.toString(Qt::ISODate) + u'"';
        if (status.unlisted)
            out += u", \"unlisted\": true"_s;
        out += u'}';
    }
    out += first ? u"}"_s : u"\n    }"_s;

    // Beside the statuses, so that older versions read the file as before.
    QStringList changed;
    for (auto it = history.begin(); it != history.end(); ++it) {
        if (!it->isEmpty())
            changed.append(it.key());
    }
    if (!changed.isEmpty()) {
        changed.sort();
        const auto stateKey = [](SubmissionStatus::State state) {
            return state == SubmissionStatus::State::None ? u"none"_s : SubmissionStatus::key(state);
        };
        out += u",\n    \"history\": {"_s;
        bool firstUrl = true;
        for (const QString &url : std::as_const(changed)) {
            out += firstUrl ? u"\n        "_s : u",\n        "_s;
            firstUrl = false;
            appendString(url);
            out += u": ["_s;
            bool firstChange = true;
            for (const SubmissionChange &change : history.value(url)) {
                out += firstChange ? u"\n            {\"when\": "_s : u",\n            {\"when\": "_s;
                firstChange = false;
                appendString(change.when.toString(Qt::ISODateWithMs));
                out += u", \"status\": \""_s + stateKey(change.state) + u"\", \"how\": \""_s
                    + (change.automatic ? u"auto"_s : u"hand"_s) + u"\", \"answer\": "_s;
                appendString(change.answer);
                out += u", \"before\": \""_s + stateKey(change.before.state) + u"\", \"beforeDate\": "_s;
                appendString(change.before.date.toString(Qt::ISODate));
                out += u'}';
            }
            out += u"\n        ]"_s;
        }
        out += u"\n    }"_s;
    }
    out += u"\n}\n"_s;
    return out.toUtf8();
}

std::optional<QString> SubmissionStatusStore::load()
{
    m_current = {};
    m_others.clear();
    m_blocked.clear();
    const auto done = qScopeGuard([this] { Q_EMIT statusesReset(); });

    const RegularFile::Kind kind = RegularFile::kindOf(m_path);
    if (kind == RegularFile::Kind::Missing)
        return std::nullopt;
    const auto unreadable = [this](const QString &reason) {
        m_blocked = u"Не удалось прочитать файл статусов %1: %2. Статусы не будут сохраняться."_s.arg(
            QDir::toNativeSeparators(m_path), reason);
        return m_blocked;
    };
    // Anything but a regular file is left where it is: it is not ours to move aside, and opening a FIFO
    // would block.
    if (kind != RegularFile::Kind::Regular)
        return unreadable(u"это не обычный файл, а %1"_s.arg(RegularFile::kindName(kind)));
    if (QFileInfo(m_path).size() > MaxFileSize)
        return moveAside(u"файл больше %1 МБ"_s.arg(MaxFileSize / (1024 * 1024)));
    const Result<QByteArray> bytes = RegularFile::readAll(m_path);
    if (!bytes)
        return unreadable(bytes.error().message());
    // The document is parsed once for both: at 100,000 entries a parse is the larger part of a load.
    const Result<QJsonObject> root = parseRoot(bytes.value());
    Result<Statuses> parsed = root ? statusesOf(*root) : Result<Statuses>(root.error());
    Result<QHash<QString, Record>> others = parsed ? profilesOf(*root) : Result<QHash<QString, Record>>(parsed.error());
    if (!others)
        return moveAside(others.error().message());
    m_others = std::move(others.value());
    m_others.insert(BlogProfile::Section, {std::move(parsed.value()), historyOf(*root)});
    m_current = m_others.take(m_profile);
    return std::nullopt;
}

std::optional<QString> SubmissionStatusStore::moveAside(const QString &reason)
{
    // A name taken by anything, a link to nowhere included, is passed over: a rename that finds its name
    // taken falls back to copying the file, which would write through the link.
    const auto taken = [](const QString &name) { return QFileInfo::exists(name) || RegularFile::isTakenByOther(name); };
    QString aside = m_path + u".bad"_s;
    for (int n = 2; taken(aside); ++n)
        aside = m_path + u".bad."_s + QString::number(n);
    QFile file(m_path);
    if (!file.rename(aside)) {
        m_blocked = u"Файл статусов %1 повреждён (%2) и не может быть отложен: %3. Статусы не будут сохраняться."_s.arg(
            QDir::toNativeSeparators(m_path), reason, file.errorString());
        return m_blocked;
    }
    return u"Файл статусов повреждён (%1); он сохранён как %2, статусы начаты заново."_s.arg(
        reason, QDir::toNativeSeparators(aside));
}

Status SubmissionStatusStore::setStatus(const QString &url, const SubmissionStatus &status, bool automatic,
                                        const QString &answer)
{
    return setStatusOf(m_profile, url, status, automatic, answer);
}

Status SubmissionStatusStore::setStatusOf(const QString &profile, const QString &url, const SubmissionStatus &status,
                                          bool automatic, const QString &answer)
{
    if (!apply(*recordFor(profile), url, status, automatic, answer))
        return std::nullopt;
    return profile == m_profile ? changed(url) : changedElsewhere();
}

Status SubmissionStatusStore::undoLastChange(const QString &url)
{
    return undoLastChangeOf(m_profile, url);
}

Status SubmissionStatusStore::undoLastChangeOf(const QString &profile, const QString &url)
{
    if (!takeBackLast(*recordFor(profile), url))
        return std::nullopt;
    return profile == m_profile ? changed(url) : changedElsewhere();
}

SubmissionStatusStore::Record *SubmissionStatusStore::recordFor(const QString &profile)
{
    return profile == m_profile ? &m_current : &m_others[profile];
}

Status SubmissionStatusStore::changed(const QString &url)
{
    if (m_changing) {
        m_changing->append(url);
        return std::nullopt;
    }
    Q_EMIT statusChanged(url);
    return save();
}

Status SubmissionStatusStore::changedElsewhere()
{
    if (m_changing) {
        m_changedElsewhere = true;
        return std::nullopt;
    }
    return save();
}

Status SubmissionStatusStore::changeMany(const std::function<void()> &changes)
{
    if (m_changing) {
        changes();
        return std::nullopt;
    }
    m_changing.emplace();
    QStringList urls;
    {
        const auto end = qScopeGuard([this, &urls] { urls = *std::exchange(m_changing, std::nullopt); });
        changes();
    }
    if (urls.isEmpty() && !std::exchange(m_changedElsewhere, false))
        return std::nullopt;
    m_changedElsewhere = false;
    if (!urls.isEmpty())
        Q_EMIT statusesChanged(urls);
    return save();
}

Status SubmissionStatusStore::save() const
{
    if (!m_blocked.isEmpty())
        return Error(Error::Kind::WriteRefused, m_blocked);
    const auto failed = [this](const Error &why) {
        return Error(Error::Kind::WriteRefused,
                     u"Не удалось сохранить статусы в %1: %2"_s.arg(
                         QDir::toNativeSeparators(m_path), why.reason().isEmpty() ? why.message() : why.reason()));
    };
    if (Status refused = FileBackup::keepPrevious(m_path))
        return failed(*refused);
    if (Status refused = AtomicFile::write(m_path, serializeAll()))
        return failed(*refused);
    return std::nullopt;
}

void SubmissionStatusStore::setProfile(const QString &profile)
{
    if (profile == m_profile)
        return;
    if (!isEmpty(m_current))
        m_others.insert(m_profile, std::move(m_current));
    m_current = m_others.take(profile);
    m_profile = profile;
    Q_EMIT statusesReset();
}

QStringList SubmissionStatusStore::recordedProfiles() const
{
    QStringList profiles;
    for (auto it = m_others.cbegin(); it != m_others.cend(); ++it) {
        if (!isEmpty(it.value()))
            profiles.append(it.key());
    }
    if (!isEmpty(m_current))
        profiles.append(m_profile);
    profiles.sort();
    return profiles;
}

SubmissionStatusStore::Record SubmissionStatusStore::record(const QString &profile) const
{
    return profile == m_profile ? m_current : m_others.value(profile);
}

SubmissionStatus SubmissionStatusStore::statusOf(const QString &profile, const QString &url) const
{
    return profile == m_profile ? status(url) : m_others.value(profile).statuses.value(url);
}

QList<SubmissionChange> SubmissionStatusStore::changesOf(const QString &profile, const QString &url) const
{
    return profile == m_profile ? history(url) : m_others.value(profile).history.value(url);
}

Result<QHash<QString, SubmissionStatusStore::Record>> SubmissionStatusStore::profilesOf(const QJsonObject &root)
{
    QHash<QString, Record> records;
    const QJsonObject profiles = root.value(ProfilesKey).toObject();
    for (auto it = profiles.begin(); it != profiles.end(); ++it) {
        if (!it.value().isObject())
            return Error(Error::Kind::InvalidContent,
                         QCoreApplication::translate("SubmissionStatusStore", "неверная запись блога «%1»")
                             .arg(it.key().left(200)));
        Result<Statuses> statuses = statusesOf(it.value().toObject());
        if (!statuses)
            return statuses.error();
        records.insert(it.key(), {std::move(statuses.value()), historyOf(it.value().toObject())});
    }
    return records;
}

QByteArray SubmissionStatusStore::serializeAll() const
{
    const QString first = BlogProfile::Section;
    const Record firstRecord = record(first);
    QByteArray out = serialize(firstRecord.statuses, firstRecord.history);
    QStringList others = recordedProfiles();
    others.removeAll(first);
    if (others.isEmpty())
        return out;

    // Each further record is written as a file of one profile would hold it, indented one level deeper.
    const QByteArray header = "{\n    \"format\": " + QByteArray::number(FormatVersion) + ',';
    const QByteArray newer = "{\n    \"format\": " + QByteArray::number(ProfilesFormatVersion) + ',';
    Q_ASSERT(out.startsWith(header));
    out.replace(0, header.size(), newer);
    out.chop(3); // "\n}\n"
    out += ",\n    \"" + ProfilesKey.toUtf8() + "\": {";
    bool firstProfile = true;
    for (const QString &profile : others) {
        const Record r = record(profile);
        QByteArray nested = serialize(r.statuses, r.history);
        nested.chop(1);
        nested.replace("\n", "\n        ");
        // The key as JSON writes a string: a file may bring any key, and it is written back.
        const QByteArray key = QJsonDocument(QJsonArray{profile}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
        out += QByteArray(firstProfile ? "\n        " : ",\n        ") + key + ": " + nested;
        firstProfile = false;
    }
    out += "\n    }\n}\n";
    return out;
}

/*
 * Holds the statuses and change histories of the blog profiles in memory and keeps them in one
 * JSON file. The chosen profile's record is m_current and the others wait in m_others. Reading is
 * put off until settle() finds it due; load() then tries a quick scan and falls back to parsing
 * the whole document. A change edits a record, is announced, and is saved at once or, when
 * deferred, by a worker thread with its own copies. Pending changes must be flushed before the
 * path changes, the file is read again or the store is destroyed.
 */
#include "SubmissionStatusStore.h"

#include "AtomicFile.h"
#include "FileBackup.h"
#include "JsonScanner.h"
#include "RegularFile.h"
#include "StatusFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int FormatVersion = StatusFileText::FormatVersion;
constexpr int ProfilesFormatVersion = StatusFileText::ProfilesFormatVersion;
const QString ProfilesKey = QStringLiteral("profiles");

// A record is empty when it has no status but none, no change and no history text still unread.
// Looking up a profile through m_others[profile] may create such a record; recordedProfiles() and
// addAll() use this test to keep it out of their lists.
bool isEmpty(const SubmissionStatusStore::Record &record)
{
    return std::all_of(record.statuses.cbegin(), record.statuses.cend(),
                       [](const SubmissionStatus &s) { return s.isNone(); })
        && std::all_of(record.history.cbegin(), record.history.cend(), [](const auto &h) { return h.isEmpty(); })
        && record.historyText.isEmpty();
}

// Applies a status to one record; false when nothing changed.
bool apply(SubmissionStatusStore::Record &record, const QString &url, const SubmissionStatus &status, bool automatic,
           const QString &answer)
{
    // Taken before the map is touched, because the history entry below must hold the status being
    // replaced.
    const SubmissionStatus before = record.statuses.value(url);
    if (status.isNone()) {
        if (!record.statuses.remove(url))
            return false;
    } else {
        if (before == status)
            return false;
        // A filled `sorted` is the url order found in the file. A url that had no status is noted
        // in `added` instead of being put into that list; with `sorted` empty no order is known
        // and there is nothing to add to.
        if (before.isNone() && !record.sorted.isEmpty())
            record.added.append(url);
        record.statuses.insert(url, status);
    }
    // Creates the list on a url's first change. Changes are appended, so the list runs from oldest
    // to newest and dropping the first one keeps the latest MaxHistory.
    QList<SubmissionChange> &changes = record.history[url];
    changes.append({QDateTime::currentDateTime(), status.state, automatic, automatic ? answer : QString(), before});
    if (changes.size() > SubmissionStatusStore::MaxHistory)
        changes.removeFirst();
    return true;
}

// Undoes by restoring the status kept in the newest change and dropping that change, so the undo
// itself leaves no trace. After none, submitted, refused, the first call brings back submitted and
// the second removes the status. The url's history must already be a list, not unread text, or
// there is nothing here to take back.
bool takeBackLast(SubmissionStatusStore::Record &record, const QString &url)
{
    auto changes = record.history.find(url);
    if (changes == record.history.end() || changes->isEmpty())
        return false;
    const SubmissionStatus before = changes->takeLast().before;
    if (changes->isEmpty())
        record.history.erase(changes);
    if (before.isNone()) {
        record.statuses.remove(url);
    } else {
        // The change being undone may have removed the status, so the url may be missing and has
        // to be noted as new, as in apply().
        if (!record.sorted.isEmpty() && !record.statuses.contains(url))
            record.added.append(url);
        record.statuses.insert(url, before);
    }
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

void SubmissionStatusStore::setPath(const QString &path)
{
    if (path == m_path)
        return;
    // Changes still waiting belong to the old file, and save() writes to m_path, so they must go
    // out before the path is replaced. The new file is not read here.
    if (const Status error = flush())
        Q_EMIT writeFailed(error->message());
    m_path = path;
}

namespace {

Result<QJsonObject> parseRoot(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("SubmissionStatusStore", "не JSON: %1 (позиция %2)")
                         .arg(error.errorString())
                         .arg(error.offset));
    if (!document.isObject())
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("SubmissionStatusStore", "ожидался объект JSON"));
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
    // The newer format number counts only together with a "profiles" object; without one the file
    // is refused as an unknown version. The record of a further profile passes through this same
    // check, so it needs a format number of its own.
    const bool withProfiles
        = version.isDouble() && version.toInt() == ProfilesFormatVersion && root.value(ProfilesKey).isObject();
    if (!version.isDouble() || (version.toInt() != FormatVersion && !withProfiles))
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("SubmissionStatusStore", "неизвестная версия формата"));
    const QJsonValue list = root.value(u"statuses"_s);
    if (!list.isObject())
        return Error(Error::Kind::InvalidContent,
                     QCoreApplication::translate("SubmissionStatusStore", "нет списка статусов"));

    const QJsonObject entries = list.toObject();
    Statuses statuses;
    statuses.reserve(entries.size());
    // One entry that can't be understood fails the whole reading. load() then sets the file aside,
    // where dropping the entry would lose it at the next save.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const std::optional<SubmissionStatus::State> state
            = SubmissionStatus::fromKey(entry.value(u"status"_s).toString());
        const QDate date = QDate::fromString(entry.value(u"date"_s).toString(), Qt::ISODate);
        if (!it.value().isObject() || !state || !date.isValid())
            return Error(Error::Kind::InvalidContent,
                         QCoreApplication::translate("SubmissionStatusStore", "неверная запись для адреса «%1»")
                             .arg(it.key().left(200)));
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

// History is read leniently, unlike the statuses: a missing or malformed "history" gives no
// changes and no error, and a url whose changes are all unreadable is left out.
SubmissionStatusStore::History SubmissionStatusStore::historyOf(const QJsonObject &root)
{
    History history;
    const QJsonObject all = root.value(u"history"_s).toObject();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QList<SubmissionChange> changes = changesOf(it.value());
        if (!changes.isEmpty())
            history.insert(it.key(), changes);
    }
    return history;
}

namespace {

std::optional<SubmissionStatus::State> stateOf(QStringView key)
{
    // Only histories name the absent status, as "none"; fromKey() doesn't know the word, so a
    // status entry that used it would be refused.
    if (key == u"none")
        return SubmissionStatus::State::None;
    return SubmissionStatus::fromKey(key.toString());
}

// The digits of `text` from `from` on as a number; -1 when one of them is no digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "2026-01-31", the form both the statuses and the changes use; Qt's own parser is several times slower,
// and a file holds a million of these.
QDate isoDate(QStringView text)
{
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
        if (date.isValid())
            return date;
    }
    // Whatever is not in the plain ten-character form, or is no real date in it, gets a second
    // chance with Qt's parser, whose invalid date is then the answer.
    return QDate::fromString(text, Qt::ISODate);
}

QDateTime isoDateTime(QStringView text)
{
    // "2026-01-31T09:30:00.000", local time, as changes are written.
    if (text.size() == 23 && text[10] == u'T' && text[13] == u':' && text[16] == u':' && text[19] == u'.') {
        // The separators checked above fix the places of the numbers: hour at 11, minute at 14,
        // second at 17 and three digits of milliseconds at 20.
        const QDate date = isoDate(text.first(10));
        const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), digits(text, 20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime::fromString(text.toString(), Qt::ISODate);
}

std::optional<SubmissionChange> changeFromText(QStringView text)
{
    // The fields are the time, the new state, "hand" or "auto", the replaced state and its date.
    // In "2026-01-31T09:30:00.000 submitted auto none - page" the dash stands for no date, and
    // what follows the fifth space is the answer.
    std::array<QStringView, 5> fields;
    qsizetype at = 0;
    for (QStringView &field : fields) {
        // A line with fewer fields leaves the rest empty, and is refused below.
        if (at > text.size())
            break;
        const qsizetype space = text.indexOf(u' ', at);
        field = text.sliced(at, (space < 0 ? text.size() : space) - at);
        // After the last field `at` is one past the end, which stops the loop and tells an
        // exhausted line from one with text left.
        at = space < 0 ? text.size() + 1 : space + 1;
    }
    SubmissionChange change;
    change.when = isoDateTime(fields[0]);
    const std::optional<SubmissionStatus::State> state = stateOf(fields[1]);
    const std::optional<SubmissionStatus::State> before = stateOf(fields[3]);
    if (!change.when.isValid() || !state || !before || (fields[2] != u"hand" && fields[2] != u"auto"))
        return std::nullopt;
    change.state = *state;
    change.automatic = fields[2] == u"auto";
    // The rest is taken whole, so an answer may contain spaces.
    if (at < text.size())
        change.answer = text.sliced(at).toString();
    // A line keeps only the state and date of the replaced status; its page and listing check stay
    // at their defaults.
    change.before = {*before, fields[4] == u"-" ? QDate() : isoDate(fields[4])};
    return change;
}

SubmissionChange changeFromObject(const QJsonObject &entry, bool &understood)
{
    SubmissionChange change;
    change.when = QDateTime::fromString(entry.value(u"when"_s).toString(), Qt::ISODate);
    const std::optional<SubmissionStatus::State> state = stateOf(entry.value(u"status"_s).toString());
    const std::optional<SubmissionStatus::State> before = stateOf(entry.value(u"before"_s).toString());
    // The caller must look at `understood` first: when it is false, the returned change is only
    // partly filled.
    understood = change.when.isValid() && state && before;
    if (!understood)
        return change;
    change.state = *state;
    // Any word but "auto" counts as a change by hand here, whereas a text line with another word
    // is refused.
    change.automatic = entry.value(u"how"_s).toString() == u"auto";
    change.answer = entry.value(u"answer"_s).toString();
    change.before = {*before, QDate::fromString(entry.value(u"beforeDate"_s).toString(), Qt::ISODate)};
    return change;
}

} // namespace

QList<SubmissionChange> SubmissionStatusStore::changesOf(const QJsonValue &list)
{
    // Older versions wrote each change as an object; this one writes a line of text.
    QList<SubmissionChange> changes;
    // Both forms may stand in one list. A change that can't be read is skipped and its neighbours
    // are kept.
    for (const QJsonValue &value : list.toArray()) {
        if (value.isString()) {
            if (const std::optional<SubmissionChange> change = changeFromText(value.toString()))
                changes.append(*change);
            continue;
        }
        bool understood = false;
        const SubmissionChange change = changeFromObject(value.toObject(), understood);
        if (understood)
            changes.append(change);
    }
    // Keeps the newest when a file holds more than the limit: with 12 changes and a limit of 10,
    // the first 2 are dropped.
    return changes.mid(qMax(0, changes.size() - MaxHistory));
}

QByteArray SubmissionStatusStore::serialize(const Statuses &statuses, const History &history)
{
    StatusFileText text;
    // With no further profiles there is no name to look up, so the empty function is enough.
    text.addFile({statuses, history, {}}, {}, {});
    return text.takeBytes();
}

// Reads the file on first need, so methods that look at the records call this before touching
// them. It is const because plain getters need it too, although the load replaces the records and
// emits signals.
void SubmissionStatusStore::settle() const
{
    if (!m_loadDue)
        return;
    auto *self = const_cast<SubmissionStatusStore *>(this);
    // load() emits statusesReset() before it returns, so listeners have the new statuses by the
    // time lateLoad() brings the message, which is empty when all went well.
    const std::optional<QString> message = self->load();
    Q_EMIT self->lateLoad(message.value_or(QString()));
}

std::optional<QString> SubmissionStatusStore::load()
{
    // Cleared before anything else: flush() below may call save(), which calls settle(), and with
    // the flag still set that would start this load again.
    m_loadDue = false;
    // Changes not yet written exist only in memory, and the records are about to be emptied, so
    // they go to the file before it is read.
    if (const Status error = flush())
        Q_EMIT writeFailed(error->message());
    m_current = {};
    m_others.clear();
    m_historySource.clear();
    // An earlier failure no longer counts; this reading decides afresh whether the file may be
    // written.
    m_blocked.clear();
    // Runs on each way out below, after the records have been filled or left empty, so listeners
    // never ask in the middle of a load.
    const auto done = qScopeGuard([this] { Q_EMIT statusesReset(); });

    const RegularFile::Kind kind = RegularFile::kindOf(m_path);
    if (kind == RegularFile::Kind::Missing)
        return std::nullopt;
    // Setting m_blocked makes write() refuse from now on, so a file that couldn't be read is not
    // replaced by the empty records.
    const auto unreadable = [this](const QString &reason) {
        m_blocked
            = QCoreApplication::translate("SubmissionStatusStore",
                                          "Не удалось прочитать файл статусов %1: %2. Статусы не будут сохраняться.")
                  .arg(QDir::toNativeSeparators(m_path), reason);
        return m_blocked;
    };
    // Anything but a regular file is left where it is: it is not ours to move aside, and opening a FIFO
    // would block.
    if (kind != RegularFile::Kind::Regular)
        return unreadable(QCoreApplication::translate("SubmissionStatusStore", "это не обычный файл, а %1")
                              .arg(RegularFile::kindName(kind)));
    // Checked before reading, so that an oversized file is not pulled into memory.
    if (QFileInfo(m_path).size() > MaxFileSize)
        return moveAside(
            QCoreApplication::translate("SubmissionStatusStore", "файл больше %1 МБ").arg(MaxFileSize / (1024 * 1024)));
    const Result<QByteArray> bytes = RegularFile::readAll(m_path);
    if (!bytes)
        return unreadable(bytes.error().message());
    if (std::optional<Record> first = readQuickly(bytes.value())) {
        // The views point into these bytes; the copy shares them.
        m_historySource = bytes.value();
        // The quick scan accepts only the format without further profiles, so it yields one
        // record, that of BlogProfile::Section. When another profile is chosen, the record waits
        // among the others and the current one stays empty.
        if (m_profile == BlogProfile::Section)
            m_current = std::move(*first);
        else
            m_others.insert(BlogProfile::Section, std::move(*first));
        return std::nullopt;
    }
    // The document is parsed once for both: at 100,000 entries a parse is the larger part of a load.
    const Result<QJsonObject> root = parseRoot(bytes.value());
    Result<Statuses> parsed = root ? statusesOf(*root) : Result<Statuses>(root.error());
    // An error from any of the three steps is carried along to the single check below, so nothing
    // is stored unless the whole document was understood.
    Result<QHash<QString, Record>> others = parsed ? profilesOf(*root) : Result<QHash<QString, Record>>(parsed.error());
    if (!others)
        return moveAside(others.error().message());
    m_others = std::move(others.value());
    // Inserted after the further profiles, so the top-level record wins if one of them carries the
    // same name.
    m_others.insert(BlogProfile::Section, {std::move(parsed.value()), historyOf(*root), {}});
    // take() removes the record from the others, so the chosen profile is held in one place only;
    // a profile the file doesn't know starts with an empty record.
    m_current = m_others.take(m_profile);
    return std::nullopt;
}

std::optional<SubmissionStatusStore::Record> SubmissionStatusStore::readQuickly(const QByteArray &bytes)
{
    // Anything out of the ordinary, a damaged file included, is left to the document's reading, which
    // also says what is wrong.
    Statuses statuses;
    HistoryText text;
    QStringList sorted;
    bool inOrder = true;
    bool format = false, listed = false, history = false;
    // One pass over the bytes, building no document. Each take() consumes the character only if it
    // comes next, so the do-while loops below read a comma-separated list and stop at the first
    // item with no comma after it.
    JsonScanner json(bytes);
    if (!json.take('{'))
        return std::nullopt;
    if (!json.take('}')) {
        do {
            const std::optional<QString> key = json.string();
            if (!key || !json.take(':'))
                return std::nullopt;
            if (*key == u"format") {
                const std::optional<double> version = json.number();
                // A second "format", a value that is no number (an empty optional equals no
                // version) and the newer format all end the quick reading.
                if (format || version != FormatVersion)
                    return std::nullopt;
                format = true;
            } else if (*key == u"statuses") {
                if (listed || !json.take('{'))
                    return std::nullopt;
                listed = true;
                // Within do-while, `continue` goes to the condition, so the comma after an empty
                // object is still consumed.
                if (json.take('}'))
                    continue;
                do {
                    std::optional<QString> url = json.string();
                    if (!url || !json.take(':') || !json.take('{'))
                        return std::nullopt;
                    std::optional<SubmissionStatus::State> state;
                    SubmissionStatus status;
                    if (!json.take('}')) {
                        do {
                            // A name or word with an escape in it is not recognised here, and the
                            // document's reading takes over.
                            const std::optional<QByteArrayView> field = json.rawString();
                            if (!field || !json.take(':'))
                                return std::nullopt;
                            if (*field == "page") {
                                std::optional<QString> page = json.string();
                                if (!page)
                                    return std::nullopt;
                                status.page = *std::move(page);
                            } else if (*field == "status" || *field == "date" || *field == "checked") {
                                const std::optional<QByteArrayView> value = json.rawString();
                                if (!value || value->contains('\\'))
                                    return std::nullopt;
                                const QString word = QString::fromUtf8(*value);
                                if (*field == "status")
                                    state = SubmissionStatus::fromKey(word);
                                else if (*field == "date")
                                    status.date = isoDate(word);
                                else
                                    status.checked = isoDate(word);
                            } else if (*field == "unlisted") {
                                const std::optional<bool> unlisted = json.boolean();
                                if (!unlisted)
                                    return std::nullopt;
                                status.unlisted = *unlisted;
                            } else if (!json.skipValue()) {
                                return std::nullopt;
                            }
                        } while (json.take(','));
                        if (!json.take('}'))
                            return std::nullopt;
                    }
                    // Fields may come in any order, so completeness can be judged only once the
                    // entry is closed. An unknown state word or a bad date sends the file to the
                    // slower reading, which words the error.
                    if (!state || !status.date.isValid())
                        return std::nullopt;
                    status.state = *state;
                    // A file this program wrote lists its urls in order.
                    if (inOrder && !sorted.isEmpty() && !(sorted.constLast() < *url))
                        inOrder = false;
                    // The comparison above is strict, so a repeated url also ends the ordered run:
                    // "a", "b" stays in order, "a", "a" does not. Once broken, the list is no
                    // longer filled and is cleared at the end.
                    if (inOrder)
                        sorted.append(*url);
                    statuses.insert(*std::move(url), status);
                } while (json.take(','));
                if (!json.take('}'))
                    return std::nullopt;
            } else if (*key == u"history") {
                if (history)
                    return std::nullopt;
                history = true;
                if (!json.take('{')) {
                    // Not a list of histories: none, as the document's reading has it.
                    if (!json.skipValue())
                        return std::nullopt;
                    continue;
                }
                if (json.take('}'))
                    continue;
                do {
                    std::optional<QString> url = json.string();
                    if (!url || !json.take(':'))
                        return std::nullopt;
                    // Moves to the first character of the value, so that the view taken below
                    // begins at the value itself. The value is skipped, not decoded; it is parsed
                    // when the url's history is wanted.
                    json.skipSpace();
                    const qsizetype from = json.position();
                    if (!json.skipValue())
                        return std::nullopt;
                    text.insert(*std::move(url), json.between(from, json.position()));
                } while (json.take(','));
                if (!json.take('}'))
                    return std::nullopt;
            } else if (!json.skipValue()) {
                return std::nullopt;
            }
        } while (json.take(','));
        if (!json.take('}'))
            return std::nullopt;
    }
    // Text after the closing brace or a missing required member is refused, even though all that
    // came before was readable.
    if (!json.atEnd() || !format || !listed)
        return std::nullopt;
    if (!inOrder)
        sorted.clear();
    // The history texts are views into `bytes`, so the record is valid only while the caller keeps
    // those bytes alive.
    return Record{std::move(statuses), {}, std::move(text), std::move(sorted), {}};
}

QList<SubmissionChange> SubmissionStatusStore::changesOfText(QByteArrayView text)
{
    // Copies the slice and parses it as a document of its own. A value that is not an array comes
    // out as no changes.
    return changesOf(QJsonDocument::fromJson(text.toByteArray()).array());
}

QList<SubmissionChange> SubmissionStatusStore::historyIn(const Record &record, const QString &url)
{
    const auto kept = record.historyText.constFind(url);
    // A url's history is either unread text or a parsed list. Text is asked first and parsed again
    // on each call, because this function leaves the record unchanged.
    if (kept == record.historyText.cend())
        return record.history.value(url);
    return changesOfText(*kept);
}

QList<SubmissionChange> SubmissionStatusStore::history(const QString &url) const
{
    settle();
    return historyIn(m_current, url);
}

const SubmissionStatusStore::History &SubmissionStatusStore::histories() const
{
    settle();
    // Handing out the whole map means that no url may still be waiting as text, so all of them are
    // parsed on the first call.
    readHistoryTexts(m_current);
    return m_current.history;
}

// Empties `historyText` into `history`. Afterwards the record no longer depends on the source
// bytes.
void SubmissionStatusStore::readHistoryTexts(Record &record)
{
    for (auto it = record.historyText.cbegin(); it != record.historyText.cend(); ++it) {
        const QList<SubmissionChange> changes = changesOfText(*it);
        if (!changes.isEmpty())
            record.history.insert(it.key(), changes);
    }
    record.historyText.clear();
}

void SubmissionStatusStore::readHistoryText(const QString &url) const
{
    const auto kept = m_current.historyText.constFind(url);
    if (kept == m_current.historyText.cend())
        return;
    // Parsed before the erase, which makes the iterator unusable. The text must go even when
    // nothing could be read from it, or it would go on hiding the list that new changes are added
    // to.
    const QList<SubmissionChange> changes = changesOfText(*kept);
    m_current.historyText.erase(kept);
    if (!changes.isEmpty())
        m_current.history.insert(url, changes);
}

// Keeps a damaged file under a free name: ".bad", then ".bad.2", ".bad.3" and so on. The returned
// text is a message for the user in both outcomes; only a failed rename also blocks saving, since
// the damaged file is then still at m_path.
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
        m_blocked = QCoreApplication::translate(
                        "SubmissionStatusStore",
                        "Файл статусов %1 повреждён (%2) и не может быть отложен: %3. Статусы не будут сохраняться.")
                        .arg(QDir::toNativeSeparators(m_path), reason, file.errorString());
        return m_blocked;
    }
    return QCoreApplication::translate("SubmissionStatusStore",
                                       "Файл статусов повреждён (%1); он сохранён как %2, статусы начаты заново.")
        .arg(reason, QDir::toNativeSeparators(aside));
}

Status SubmissionStatusStore::setStatus(const QString &url, const SubmissionStatus &status, bool automatic,
                                        const QString &answer)
{
    return setStatusOf(m_profile, url, status, automatic, answer);
}

Status SubmissionStatusStore::setStatusOf(const QString &profile, const QString &url, const SubmissionStatus &status,
                                          bool automatic, const QString &answer)
{
    settle();
    // apply() appends to the parsed list, while historyIn() prefers the text, so a change added
    // beside unread text would not be seen. The chosen profile parses just this url; another
    // profile parses its whole record.
    if (profile == m_profile)
        readHistoryText(url);
    else
        readHistoryTexts(m_others[profile]);
    // Setting the status that already stands is no error: it adds nothing to the history, emits
    // nothing and writes nothing. An empty Status means success throughout.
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
    settle();
    if (profile == m_profile)
        readHistoryText(url);
    else
        readHistoryTexts(m_others[profile]);
    // Nothing to undo is likewise reported as success, with no signal and no write.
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
    // Inside changeMany() the url is only collected; the signal and the write come once, at the
    // end of the batch.
    if (m_changing) {
        m_changing->append(url);
        return std::nullopt;
    }
    Q_EMIT statusChanged(url);
    // Listeners have already been told, so a write error returned here doesn't take the change
    // back. A deferred write reports its failure later, through writeFailed().
    return m_deferred ? writeLater() : save();
}

Status SubmissionStatusStore::changedElsewhere()
{
    if (m_changing) {
        // No signal, since the statuses of the chosen profile are as they were; the flag only
        // makes sure that the batch gets written.
        m_changedElsewhere = true;
        return std::nullopt;
    }
    return m_deferred ? writeLater() : save();
}

Status SubmissionStatusStore::changeMany(const std::function<void()> &changes)
{
    settle();
    // A batch inside a batch just runs: its urls join the outer list, and the outer call announces
    // and saves them.
    if (m_changing) {
        changes();
        return std::nullopt;
    }
    m_changing.emplace();
    QStringList urls;
    {
        // The guard ends the batch even if `changes` throws; otherwise later changes would be
        // collected and never written. It runs before the signal below, so a listener that changes
        // a status is handled as a normal change.
        const auto end = qScopeGuard([this, &urls] { urls = *std::exchange(m_changing, std::nullopt); });
        changes();
    }
    if (urls.isEmpty() && !std::exchange(m_changedElsewhere, false))
        return std::nullopt;
    // The test above skips resetting the flag when `urls` is not empty, so it is done here; a flag
    // left set would make the next empty batch write the file.
    m_changedElsewhere = false;
    if (!urls.isEmpty())
        Q_EMIT statusesChanged(urls);
    return m_deferred ? writeLater() : save();
}

Status SubmissionStatusStore::save() const
{
    settle();
    // Writes the records of all profiles, not only the changed one, on the calling thread.
    return write(m_path, m_blocked, [this](StatusFileText &text) { addAll(text, m_profile, m_current, m_others); });
}

Status SubmissionStatusStore::write(const QString &path, const QString &blocked,
                                    const std::function<void(StatusFileText &)> &produce)
{
    // Checked before the file or its backup is touched. Apart from its arguments this function
    // uses nothing of the store, so the worker can call it with its copies while the store goes on
    // changing.
    if (!blocked.isEmpty())
        return Error(Error::Kind::WriteRefused, blocked);
    const auto failed = [&path](const Error &why) {
        return Error(Error::Kind::WriteRefused,
                     QCoreApplication::translate("SubmissionStatusStore", "Не удалось сохранить статусы в %1: %2")
                         .arg(QDir::toNativeSeparators(path), why.reason().isEmpty() ? why.message() : why.reason()));
    };
    // The previous file is kept before the new one takes its place; if that fails, the save stops
    // and the present file is not replaced.
    if (Status refused = FileBackup::keepPrevious(path))
        return failed(*refused);
    const auto written = [&produce](QIODevice &file) {
        StatusFileText text(&file);
        produce(text);
        // The last piece of text goes out here, and a refused write anywhere along the way shows
        // up in this result.
        return text.finish();
    };
    if (Status refused = AtomicFile::write(path, written))
        return failed(*refused);
    return std::nullopt;
}

Status SubmissionStatusStore::writeLater()
{
    // A file that can't be written says so at once, as an immediate write would.
    if (!m_blocked.isEmpty())
        return Error(Error::Kind::WriteRefused, m_blocked);
    m_due = true;
    // One timer serves the changes made while it runs: five changes within WriteDelayMs ask for
    // one write.
    if (!m_startAsked) {
        m_startAsked = true;
        QTimer::singleShot(WriteDelayMs, this, &SubmissionStatusStore::startWrite);
    }
    return std::nullopt;
}

void SubmissionStatusStore::startWrite()
{
    m_startAsked = false;
    // One write at a time; the changes made meanwhile follow when it is done.
    if (!m_due || m_writing.valid())
        return;
    // Cleared before the copies are made, so a change made while the worker runs sets it again and
    // gets a write of its own.
    m_due = false;
    // The copies share their data with the store's until its next change.
    auto writing = [this, path = m_path, blocked = m_blocked, profile = m_profile, current = m_current,
                    source = m_historySource, others = m_others]() mutable {
        Status error = write(path, blocked, [&](StatusFileText &text) { addAll(text, profile, current, others); });
        // Let go of the shared data here, on this thread: the store's next change then copies nothing.
        current = {};
        // The copied records' history texts point into these bytes, so the worker holds its own
        // reference; a load() meanwhile may clear the store's.
        source = {};
        others = {};
        // Queued, so that finishWrite() runs on the store's thread, where the records and
        // m_writing are used.
        QMetaObject::invokeMethod(this, &SubmissionStatusStore::finishWrite, Qt::QueuedConnection);
        return error;
    };
    m_writing = std::async(std::launch::async, std::move(writing));
}

void SubmissionStatusStore::finishWrite()
{
    // flush() may have taken the result already.
    if (!m_writing.valid())
        return;
    // get() also empties the future, which lets startWrite() below begin the next write. That does
    // nothing when no change came in during this one.
    if (const Status error = m_writing.get())
        Q_EMIT writeFailed(error->message());
    startWrite();
}

Status SubmissionStatusStore::flush()
{
    Status error;
    // Waits for the running write first, because the save below goes to the same file and must
    // come after the older copies.
    if (m_writing.valid())
        error = m_writing.get();
    if (m_due) {
        m_due = false;
        // If both writes fail, the later error is the one returned. Clearing m_due also leaves a
        // timer that is still running with nothing to do.
        if (Status now = save())
            error = now;
    }
    return error;
}

SubmissionStatusStore::~SubmissionStatusStore()
{
    // The worker uses `this` to post its result, so the store has to wait for it here, besides
    // writing what is still due.
    flush();
}

void SubmissionStatusStore::setProfile(const QString &profile)
{
    if (profile == m_profile)
        return;
    // An empty record is dropped instead of being kept under its name. No settle() is needed:
    // load() places the records by whichever profile is chosen when it runs.
    if (!isEmpty(m_current))
        m_others.insert(m_profile, std::move(m_current));
    m_current = m_others.take(profile);
    m_profile = profile;
    Q_EMIT statusesReset();
}

QStringList SubmissionStatusStore::recordedProfiles() const
{
    settle();
    QStringList profiles;
    // The hash has no order of its own, so the names are collected from both places and sorted at
    // the end.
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
    settle();
    Record copy = profile == m_profile ? m_current : m_others.value(profile);
    // Only the copy is parsed; the store's record keeps its unread texts. The result therefore
    // doesn't depend on the source bytes and can outlive a later load.
    readHistoryTexts(copy);
    return copy;
}

SubmissionStatus SubmissionStatusStore::statusOf(const QString &profile, const QString &url) const
{
    settle();
    // An unknown profile or url gives the default status and, unlike recordFor(), adds no record.
    return profile == m_profile ? status(url) : m_others.value(profile).statuses.value(url);
}

QList<SubmissionChange> SubmissionStatusStore::changesOf(const QString &profile, const QString &url) const
{
    settle();
    return profile == m_profile ? history(url) : historyIn(m_others.value(profile), url);
}

Result<QHash<QString, SubmissionStatusStore::Record>> SubmissionStatusStore::profilesOf(const QJsonObject &root)
{
    QHash<QString, Record> records;
    const QJsonObject profiles = root.value(ProfilesKey).toObject();
    // One unreadable profile fails them all, for the same reason as a single bad status entry. A
    // file without "profiles" gives an empty map, which is no error.
    for (auto it = profiles.begin(); it != profiles.end(); ++it) {
        if (!it.value().isObject())
            return Error(Error::Kind::InvalidContent,
                         QCoreApplication::translate("SubmissionStatusStore", "неверная запись блога «%1»")
                             .arg(it.key().left(200)));
        Result<Statuses> statuses = statusesOf(it.value().toObject());
        if (!statuses)
            return statuses.error();
        records.insert(it.key(), {std::move(statuses.value()), historyOf(it.value().toObject()), {}});
    }
    return records;
}

void SubmissionStatusStore::addAll(StatusFileText &text, const QString &profile, const Record &current,
                                   const QHash<QString, Record> &others)
{
    const QString first = BlogProfile::Section;
    // value() returns a copy, which this reference keeps alive until the end of the function. The
    // first record is written even when it is empty, because it forms the top level of the file.
    const Record &firstRecord = profile == first ? current : others.value(first);
    QStringList further;
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
        if (it.key() != first && !isEmpty(it.value()))
            further.append(it.key());
    }
    // The chosen profile is not among the others, so it is added here. With "b" chosen and "c" and
    // an empty "a" waiting, `further` becomes "b", "c".
    if (profile != first && !isEmpty(current))
        further.append(profile);
    // Sorted so that the same records give the same file whatever the order of the hash.
    further.sort();
    // The names come from `others` or are the chosen profile, so find() meets an existing entry.
    // The explicit return type hands out a reference; without it the lambda would return a copy of
    // the record.
    text.addFile(firstRecord, further,
                 [&](const QString &name) -> const Record & { return name == profile ? current : *others.find(name); });
}

#pragma once

#include "BlogProfile.h"
#include "Result.h"
#include "SubmissionChange.h"
#include "SubmissionStatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>

class QJsonObject;
class QJsonValue;
class StatusFileText;

// The submission status of each directory, keyed by the catalogue entry's url, kept in a JSON file
// beside the settings file. Statuses of urls the catalogue no longer has are kept: the entry may come
// back. A file that can't be understood is moved aside, never overwritten.
//
// Each blog profile has a record of its own, keyed by its settings section. The first profile's (BLOG) stays
// where a file of one profile has it; the others are kept in a "profiles" object under a newer format
// number, written only when one of them holds something. Records of profiles the settings no longer have
// are kept and written back as read.
class SubmissionStatusStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionStatusStore)

public:
    using Statuses = QHash<QString, SubmissionStatus>;
    // Each url's changes, oldest first.
    using History = QHash<QString, QList<SubmissionChange>>;

    static constexpr char16_t FileName[] = u"Tarvelo.status.json";
    // Larger files are not read: 100,000 entries with ten changes each come to about 140 MB.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    // The changes kept for one url; older ones are dropped.
    static constexpr int MaxHistory = 50;
    // How long a deferred write waits for more changes to join it: a burst of marks makes one write.
    static constexpr int WriteDelayMs = 500;

    // Each url's history as the file has it, a JSON array, until it is read or changed: views into the
    // file's bytes, which the store keeps meanwhile.
    using HistoryText = QHash<QString, QByteArrayView>;

    struct Record
    {
        Statuses statuses;
        History history;
        // A url is either here or in history.
        HistoryText historyText;
        // The urls of the statuses in the order the file is written in, as the file had them when it was
        // read in that order, and the urls given a status since, in no order: a save then sorts only
        // those. Both empty when the order is not known.
        QStringList sorted = {};
        QStringList added = {};
    };

    // The status file that belongs to the settings file at `settingsPath`: same folder, fixed name.
    static QString pathForSettings(const QString &settingsPath);

    explicit SubmissionStatusStore(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Takes effect at the next load; what is due is written to the old path first.
    void setPath(const QString &path);

    // Replaces the statuses with the file's. A missing file means no statuses. A damaged file is renamed
    // to "<name>.bad" (or the first free "<name>.bad.<n>") and the statuses start empty. Returns the
    // message for the user when the file was damaged or unreadable; saving stays off while a file that
    // could not be moved aside is in the way.
    std::optional<QString> load();
    // Leaves the load to the first reading or change of a status, or to settle(), whichever comes first, so
    // that a window shows before a long file is read; lateLoad tells its outcome.
    void loadLater() { m_loadDue = true; }
    bool isLoadDue() const { return m_loadDue; }
    // Whether the statuses in use hold any as they stand, without the load that reading them may start.
    bool holdsStatuses() const { return !m_current.statuses.isEmpty(); }
    // Makes the load left for later, if it is still due.
    void settle() const;

    // The profile whose record the reads and writes without a profile named are about; the first one
    // until set. Sends statusesReset when it changes.
    void setProfile(const QString &profile);
    const QString &profile() const { return m_profile; }
    // The profiles the store holds anything for, in order of their keys.
    QStringList recordedProfiles() const;
    Record record(const QString &profile) const;

    // Sets the status of `url` (a status of none removes it), adds the change to the url's history, set
    // by hand or, with `automatic`, on the directory's answer at `answer`, and writes the file. Returns the
    // error when the file could not be written; the status is kept in memory then.
    Status setStatus(const QString &url, const SubmissionStatus &status, bool automatic = false,
                     const QString &answer = {});
    // The same for the record of `profile`. Only a change of the profile in use is signalled.
    Status setStatusOf(const QString &profile, const QString &url, const SubmissionStatus &status,
                       bool automatic = false, const QString &answer = {});
    SubmissionStatus statusOf(const QString &profile, const QString &url) const;
    QList<SubmissionChange> changesOf(const QString &profile, const QString &url) const;
    SubmissionStatus status(const QString &url) const { return (settle(), m_current.statuses.value(url)); }
    const Statuses &statuses() const { return (settle(), m_current.statuses); }
    QList<SubmissionChange> history(const QString &url) const;
    // Reads every url's history; a load leaves each one as text until it is asked for.
    const History &histories() const;

    // Takes back the last change of `url`'s status: the status before it returns and the change leaves the
    // history. Does nothing when the url has no history.
    Status undoLastChange(const QString &url);
    Status undoLastChangeOf(const QString &profile, const QString &url);

    // Writes every status to the file as one complete new copy.
    Status save() const;

    // With `deferred`, a change writes the file WriteDelayMs after it, on a thread of its own, so that a
    // mark shows at once however long the file: the changes of those moments, and those made while a write
    // is under way, go into one write, and a failed write is told by writeFailed. Load, a new path and the
    // end of the store write what is due first.
    void setWritesDeferred(bool deferred) { m_deferred = deferred; }
    // Waits for the write under way and makes the one still due. Returns the error of either.
    Status flush();
    ~SubmissionStatusStore() override;

    // Runs `changes`, the setStatus and undoLastChange calls in it writing nothing, then writes the file
    // once and sends statusesChanged once with every url changed. Returns the error of that one write.
    Status changeMany(const std::function<void()> &changes);

    static Result<Statuses> parse(const QByteArray &json);
    // The history a file holds; a file without one, as older versions write, has none. Changes that
    // can't be understood are left out.
    static History parseHistory(const QByteArray &json);
    static QByteArray serialize(const Statuses &statuses, const History &history = {});

Q_SIGNALS:
    void statusChanged(const QString &url);
    // The statuses of `urls` changed together, in changeMany.
    void statusesChanged(const QStringList &urls);
    // Every status may have changed (after a load).
    void statusesReset();
    // A deferred write failed, for `message`; the statuses are kept in memory.
    void writeFailed(const QString &message);
    // A load left for later was made: `message` as load() returns it, empty when the file was read.
    void lateLoad(const QString &message);

private:
    static Result<Statuses> statusesOf(const QJsonObject &root);
    static History historyOf(const QJsonObject &root);
    static QList<SubmissionChange> changesOf(const QJsonValue &list);
    // The changes of a history kept as the file's text.
    static QList<SubmissionChange> changesOfText(QByteArrayView text);
    // The url's history in `record`, read from its text when it is still kept so.
    static QList<SubmissionChange> historyIn(const Record &record, const QString &url);
    // The file's text: the first profile's record as serialize() writes it, and the others beside it.
    static void addAll(StatusFileText &text, const QString &profile, const Record &current,
                       const QHash<QString, Record> &others);
    // Reads every url's history kept as text into the record's history.
    static void readHistoryTexts(Record &record);
    static Status write(const QString &path, const QString &blocked,
                        const std::function<void(StatusFileText &)> &produce);
    static Result<QHash<QString, Record>> profilesOf(const QJsonObject &root);
    // Reads a well-formed file of one profile without building its document; nothing when the file needs a
    // closer look.
    std::optional<Record> readQuickly(const QByteArray &bytes);
    // Reads the url's history from its text, if it is still kept as text.
    void readHistoryText(const QString &url) const;
    // The record of `profile`, made where there is none.
    Record *recordFor(const QString &profile);
    Status writeLater();
    void startWrite();
    void finishWrite();
    std::optional<QString> moveAside(const QString &reason);
    // Tells of the change of `url` and writes the file, or leaves both to the end of changeMany.
    Status changed(const QString &url);
    // The same for a change of another profile's record, which nothing shown follows.
    Status changedElsewhere();

    QString m_path;
    // The record of the profile in use; its history changes in histories(), which reads the texts once asked.
    mutable Record m_current;
    QString m_profile = BlogProfile::Section;
    // The records of the other profiles.
    QHash<QString, Record> m_others;
    // The bytes the records' history texts point into.
    QByteArray m_historySource;
    // Set while a file we could not read or move aside sits at the path.
    QString m_blocked;
    // The urls changed so far inside changeMany; none outside it.
    std::optional<QStringList> m_changing;
    bool m_changedElsewhere = false;
    bool m_deferred = false;
    mutable bool m_loadDue = false;
    // A change not yet written; a write started or asked for.
    bool m_due = false;
    bool m_startAsked = false;
    std::future<Status> m_writing;
};

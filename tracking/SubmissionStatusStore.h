#pragma once

#include "Result.h"
#include "SubmissionChange.h"
#include "SubmissionStatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QJsonObject;

// The submission status of each directory, keyed by the catalogue entry's url, kept in a JSON file
// beside the settings file. Statuses of urls the catalogue no longer has are kept: the entry may come
// back. A file that can't be understood is moved aside, never overwritten.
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

    // The status file that belongs to the settings file at `settingsPath`: same folder, fixed name.
    static QString pathForSettings(const QString &settingsPath);

    explicit SubmissionStatusStore(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Takes effect at the next load.
    void setPath(const QString &path) { m_path = path; }

    // Replaces the statuses with the file's. A missing file means no statuses. A damaged file is renamed
    // to "<name>.bad" (or the first free "<name>.bad.<n>") and the statuses start empty. Returns the
    // message for the user when the file was damaged or unreadable; saving stays off while a file that
    // could not be moved aside is in the way.
    std::optional<QString> load();

    // Sets the status of `url` (a status of none removes it), adds the change to the url's history, set
    // by hand or, with `automatic`, on the directory's answer at `answer`, and writes the file. Returns the
    // error when the file could not be written; the status is kept in memory then.
    Status setStatus(const QString &url, const SubmissionStatus &status, bool automatic = false,
                     const QString &answer = {});
    SubmissionStatus status(const QString &url) const { return m_statuses.value(url); }
    const Statuses &statuses() const { return m_statuses; }
    QList<SubmissionChange> history(const QString &url) const { return m_history.value(url); }
    const History &histories() const { return m_history; }

    // Takes back the last change of `url`'s status: the status before it returns and the change leaves the
    // history. Does nothing when the url has no history.
    Status undoLastChange(const QString &url);

    // Writes every status to the file as one complete new copy.
    Status save() const;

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

private:
    static Result<Statuses> statusesOf(const QJsonObject &root);
    static History historyOf(const QJsonObject &root);
    std::optional<QString> moveAside(const QString &reason);
    // Tells of the change of `url` and writes the file, or leaves both to the end of changeMany.
    Status changed(const QString &url);

    QString m_path;
    Statuses m_statuses;
    History m_history;
    // Set while a file we could not read or move aside sits at the path.
    QString m_blocked;
    // The urls changed so far inside changeMany; none outside it.
    std::optional<QStringList> m_changing;
};

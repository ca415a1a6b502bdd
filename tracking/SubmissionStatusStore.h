#pragma once

#include "Result.h"
#include "SubmissionStatus.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// The submission status of each directory, keyed by the catalogue entry's url, kept in a JSON file
// beside the settings file. Statuses of urls the catalogue no longer has are kept: the entry may come
// back. A file that can't be understood is moved aside, never overwritten.
class SubmissionStatusStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionStatusStore)

public:
    using Statuses = QHash<QString, SubmissionStatus>;

    static constexpr char16_t FileName[] = u"Tarvelo.status.json";
    // Larger files are not read: no real catalogue comes near this.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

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

    // Sets the status of `url` (a status of none removes it) and writes the file. Returns the error when
    // the file could not be written; the status is kept in memory then.
    Status setStatus(const QString &url, const SubmissionStatus &status);
    SubmissionStatus status(const QString &url) const { return m_statuses.value(url); }
    const Statuses &statuses() const { return m_statuses; }

    // Writes every status to the file as one complete new copy.
    Status save() const;

    static Result<Statuses> parse(const QByteArray &json);
    static QByteArray serialize(const Statuses &statuses);

Q_SIGNALS:
    void statusChanged(const QString &url);
    // Every status may have changed (after a load).
    void statusesReset();

private:
    std::optional<QString> moveAside(const QString &reason);

    QString m_path;
    Statuses m_statuses;
    // Set while a file we could not read or move aside sits at the path.
    QString m_blocked;
};

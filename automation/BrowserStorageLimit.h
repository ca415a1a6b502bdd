#pragma once

#include <QString>
#include <QStringList>

// Keeps what sites store in a browser profile's data folder (IndexedDB, Web SQL, file systems, cache
// storage) under a limit: when the folder is over it, the data of the sites that wrote least recently is
// removed first, until it is under again. Cookies, local storage and the engine's own files are never
// touched, so logins survive.
//
// The engine offers no per-site quota, so this works on the folder: a pass at start-up, before the profile
// opens anything, and then now and again while the program runs. Files a site still holds open are freed on
// disk once the engine closes them (at the latest when the program ends); the next start's pass finds the
// folder within the limit.
class BrowserStorageLimit final
{
public:
    static constexpr qint64 DefaultLimitBytes = 200LL * 1024 * 1024;

    explicit BrowserStorageLimit(QString storagePath, qint64 limitBytes = DefaultLimitBytes);

    struct Pass
    {
        qint64 sizeBefore = 0;
        qint64 sizeAfter = 0;
        QStringList removed; // the site folders removed, relative to the storage path, oldest first
    };

    // One pruning pass. Nothing is removed while the folder is within the limit.
    Pass prune() const;

    // Bytes in all files under `path`.
    static qint64 folderSize(const QString &path);

private:
    QString m_storagePath;
    qint64 m_limitBytes;
};

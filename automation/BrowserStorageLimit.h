#pragma once

#include <QString>
#include <QStringList>

// Keeps a browser profile's data folder under a limit: when the folder is over it, what sites stored is
// removed, the least recently written first, until it is under again. Everything in the folder counts and
// can go, except the cookies, so logins survive. Stores that keep one entry per site (IndexedDB, Web SQL,
// file systems, cache storage) lose one site at a time; a store the engine keeps for all sites together
// (local and session storage, service worker scripts) goes as a whole, as does any file of the engine's.
//
// The engine offers no per-site quota, so this works on the folder: a pass at start-up, before the profile
// opens anything, and then whenever BrowserStorageWatch sees the folder grow. Files a site still holds open
// are freed on disk once the engine closes them (at the latest when the program ends); the next start's
// pass finds the folder within the limit.
class BrowserStorageLimit final
{
public:
    static constexpr qint64 DefaultLimitBytes = 200LL * 1024 * 1024;

    explicit BrowserStorageLimit(QString storagePath, qint64 limitBytes = DefaultLimitBytes);

    const QString &storagePath() const { return m_storagePath; }

    struct Pass
    {
        qint64 sizeBefore = 0;
        qint64 sizeAfter = 0;
        QStringList removed; // what was removed, relative to the storage path, oldest first
    };

    // One pruning pass. Nothing is removed while the folder is within the limit.
    Pass prune() const;

    // Bytes in all files under `path`.
    static qint64 folderSize(const QString &path);

private:
    QString m_storagePath;
    qint64 m_limitBytes;
};

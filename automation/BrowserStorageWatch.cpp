#include "BrowserStorageWatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <utility>

BrowserStorageWatch::BrowserStorageWatch(BrowserStorageLimit limit, QObject *parent)
    : QObject(parent)
    , m_limit(std::move(limit))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &BrowserStorageWatch::check);
    m_period.setInterval(PeriodMs);
    connect(&m_period, &QTimer::timeout, this, &BrowserStorageWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &BrowserStorageWatch::onFolderChanged);
    QDir().mkpath(m_limit.storagePath());
    watchTree(m_limit.storagePath());
    m_period.start();
}

void BrowserStorageWatch::watchTree(const QString &folder)
{
    QStringList folders{folder};
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    const QStringList watchedList = m_watcher.directories();
    const QSet<QString> watched(watchedList.cbegin(), watchedList.cend());
    folders.removeIf([&](const QString &f) { return watched.contains(f); });
    // Beyond the system's limit of watches, the periodic pass still holds the folder to the limit.
    if (!folders.isEmpty())
        m_watcher.addPaths(folders);
}

void BrowserStorageWatch::onFolderChanged(const QString &folder)
{
    m_changed.insert(folder);
    // Not restarted by each change: a site that writes on and on is checked while it does.
    if (!m_settle.isActive())
        m_settle.start();
}

void BrowserStorageWatch::check()
{
    // Folders made since the last pass are watched from now on; those removed the watcher drops itself.
    for (const QString &folder : std::exchange(m_changed, {})) {
        if (QFileInfo(folder).isDir())
            watchTree(folder);
    }
    Q_EMIT checked(m_limit.prune());
}

#pragma once

#include "BrowserStorageLimit.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QTimer>

// Holds a profile's data folder to its BrowserStorageLimit while the program runs. The stores a site
// writes to (LevelDB, SQLite, cache entries) add and remove files as they grow, so a change of any folder
// in the profile asks for a pass, at most one every SettleMs. Growth in place, which no folder change shows
// (a file system entry written into), is caught by a pass every PeriodMs.
class BrowserStorageWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserStorageWatch)

public:
    static constexpr int SettleMs = 2000;
    static constexpr int PeriodMs = 2 * 60 * 1000;

    // Starts watching at once; the folder is made when it does not exist yet.
    explicit BrowserStorageWatch(BrowserStorageLimit limit, QObject *parent = nullptr);

Q_SIGNALS:
    void checked(const BrowserStorageLimit::Pass &pass);

private:
    void watchTree(const QString &folder);
    void onFolderChanged(const QString &folder);
    void check();

    BrowserStorageLimit m_limit;
    QFileSystemWatcher m_watcher;
    QSet<QString> m_changed;
    QTimer m_settle;
    QTimer m_period;
};

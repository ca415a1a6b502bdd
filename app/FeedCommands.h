#pragma once

#include "AgregatorList.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FeedCheckWindow;
class ProfileGroup;
class QMainWindow;
class QMenu;
class SettingsFileCommand;
class SubmissionTracker;

// The window's commands about the blog's feed and where it is listed: "Проверить ленту" in the catalogue
// menu and on the button beside the feed address, and "Экспорт статусов в CSV…". The check runs on the
// profile as the edits hold it, relative addresses taken from the settings file's folder.
class FeedCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedCommands)

public:
    // What the commands work with; all of it belongs to the window.
    struct Parts
    {
        QMenu *catalogueMenu;
        ProfileGroup *profile;
        SettingsFileCommand *settingsFile;
        SubmissionTracker *tracker;
        std::function<AgregatorList()> catalogue;
    };

    FeedCommands(const Parts &parts, QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkFeed();

    Parts m_parts;
    QMainWindow *m_window;
    QPointer<FeedCheckWindow> m_feedCheck;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AgregatorListPanel;
class FeedCheckWindow;
class ListingCheckCommand;
class ProfileGroup;
class QAction;
class QMainWindow;
class QMenu;
class SettingsDocument;
class SubmissionTracker;

// The window's commands about the blog's feed and where it is listed: "Проверить ленту" in the catalogue
// menu and on the button beside the feed address, "Проверить публикацию", "Экспорт статусов в CSV…", and
// the question after a save that changed the feed's address. The check runs on the profile as the edits
// hold it, relative addresses taken from the settings file's folder.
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
        const SettingsDocument *document;
        SubmissionTracker *tracker;
        AgregatorListPanel *list;
        // The window itself; the commands' dialogs and windows belong to it.
        QMainWindow *window;
    };

    explicit FeedCommands(const Parts &parts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkFeed();

    Parts m_parts;
    QMainWindow *m_window;
    QPointer<FeedCheckWindow> m_feedCheck;
    ListingCheckCommand *m_listing;
};

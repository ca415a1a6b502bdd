#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FeedCheckWindow;
class ProfileGroup;
class QMenu;
class QWidget;

// The window's commands about the blog's feed: "Проверить ленту" in the catalogue menu and on the button
// beside the feed address. The check runs on the profile as the edits hold it, relative addresses taken
// from the settings file's folder.
class FeedCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedCommands)

public:
    using FolderProvider = std::function<QString()>;

    FeedCommands(QMenu *catalogueMenu, ProfileGroup *profile, FolderProvider folder, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkFeed();

    ProfileGroup *m_profile;
    FolderProvider m_folder;
    QWidget *m_window;
    QPointer<FeedCheckWindow> m_feedCheck;
};

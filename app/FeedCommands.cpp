/*
 * Adds the feed check to the catalogue menu and runs it on the profile's current values. The
 * profile group's request triggers the same action, so both ways in end in checkFeed(). One
 * findings window is reused while it exists, and an event filter closes it along with the main
 * window.
 */
#include "FeedCommands.h"

#include "ErrorReporter.h"
#include "FeedCheckWindow.h"
#include "Named.h"
#include "ProfileGroup.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

FeedCommands::FeedCommands(QMenu *catalogueMenu, ProfileGroup *profile, FolderProvider folder, QWidget *window)
    : QObject(window)
    , m_profile(profile)
    , m_folder(std::move(folder))
    , m_window(window)
{
    auto *check = named(new QAction(u"Проверить ленту"_s, window), u"actCheckFeed"_s);
    connect(check, &QAction::triggered, this, ErrorReporter::guarded(this, &FeedCommands::checkFeed));
    connect(profile, &ProfileGroup::checkFeedRequested, check, &QAction::trigger);
    catalogueMenu->addAction(check);
    window->installEventFilter(this);
}

bool FeedCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The findings window is a top-level window of its own: it would keep the program running.
    if (watched == m_window && event->type() == QEvent::Close && m_feedCheck)
        m_feedCheck->close();
    return QObject::eventFilter(watched, event);
}

void FeedCommands::checkFeed()
{
    // The guarded pointer becomes null when the findings window is destroyed, and the next check
    // then builds a new one.
    if (!m_feedCheck)
        m_feedCheck = new FeedCheckWindow(m_window);
    const BlogProfile profile = m_profile->profile();
    m_feedCheck->start({profile.url, profile.rssUrl, profile.title, m_folder ? m_folder() : QString()});
}

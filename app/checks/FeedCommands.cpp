/*
 * Puts the commands about a blog's feed and its listings into the catalogue menu and creates the
 * objects that carry them out. The profile is handed on as callbacks or read when a command runs,
 * so a check uses the values of that moment. The feed check window is made on first use and then
 * reused, and an event filter on the main window closes it and the listing results together with
 * that window.
 */
#include "checks/FeedCommands.h"

#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "catalogue/AgregatorListPanel.h"
#include "catalogue/ProfileGroup.h"
#include "checks/FeedCheckWindow.h"
#include "checks/ListingCheckCommand.h"
#include "checks/PingCommands.h"
#include "status/FeedAddressChange.h"
#include "status/StatusExportCommand.h"
#include "status/SubmissionTracker.h"
#include "widgets/Named.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>

using namespace Qt::StringLiterals;

FeedCommands::FeedCommands(const Parts &parts)
    : QObject(parts.window)
    , m_parts(parts)
    , m_window(parts.window)
{
    QMainWindow *window = parts.window;
    auto *check = named(new QAction(tr("Проверить ленту"), window), u"actCheckFeed"_s);
    connect(check, &QAction::triggered, this, ErrorReporter::guarded(this, &FeedCommands::checkFeed));
    connect(parts.profile, &ProfileGroup::checkFeedRequested, check, &QAction::trigger);
    parts.catalogueMenu->addAction(check);
    // No pointer is kept: the object makes itself a child of the window, which deletes it.
    new PingCommands(
        parts.catalogueMenu, *parts.document,
        [profile = parts.profile] {
            const BlogProfile blog = profile->profile();
            return PingBlog{blog.title, blog.url, blog.rssUrl};
        },
        window);

    // ListingCheckCommand stores this as a reference, so the document has to outlive it.
    const AgregatorList &catalogue = parts.document->catalogue();
    m_listing = new ListingCheckCommand(
        parts.catalogueMenu, parts.list->menu(), parts.tracker->store(), catalogue,
        [profile = parts.profile] { return profile->profile(); }, window);
    (new StatusExportCommand(parts.catalogueMenu, parts.tracker->store(), catalogue, window->statusBar(), window))
        ->setProfiles(parts.document);
    new FeedAddressChange(*parts.document, parts.tracker->store(), window);
    window->installEventFilter(this);
}

bool FeedCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The findings window is a top-level window of its own: it would keep the program running.
    if (watched == m_window && event->type() == QEvent::Close) {
        // Null until the first check, and again if the window has been deleted.
        if (m_feedCheck)
            m_feedCheck->close();
        m_listing->closeWindow();
    }
    // The close event is only watched, not consumed, so the main window still handles it itself.
    return QObject::eventFilter(watched, event);
}

void FeedCommands::checkFeed()
{
    if (!m_feedCheck) {
        m_feedCheck = new FeedCheckWindow(m_window);
        m_feedCheck->setDocument(m_parts.document);
    }
    const BlogProfile profile = m_parts.profile->profile();
    m_feedCheck->start({profile.url, profile.rssUrl, profile.title, m_parts.document->folder()});
}

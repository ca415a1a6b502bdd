/*
 * Notices that a save changed the blog's url or feed address and offers to mark the catalogues
 * listing the old one. remember() stores the addresses as a baseline, and onSaved() compares the
 * profile with it. Both read the window's modified flag, so the handlers that do the load or save
 * must be connected to the actions earlier and have settled the flag by then.
 */
#include "FeedAddressChange.h"

#include "ErrorReporter.h"
#include "MessageBox.h"
#include "ProfileGroup.h"
#include "SubmissionStatusStore.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

FeedAddressChange::FeedAddressChange(ProfileGroup *profile, QAction *load, QAction *save, SubmissionStatusStore *store,
                                     QMainWindow *window)
    : QObject(window)
    , m_profile(profile)
    , m_store(store)
    , m_window(window)
{
    connect(load, &QAction::triggered, this, &FeedAddressChange::remember);
    connect(save, &QAction::triggered, this, ErrorReporter::guarded(this, &FeedAddressChange::onSaved));
}

void FeedAddressChange::remember()
{
    // A load that found no file leaves the edits as they were; they are not the file's then.
    if (m_window->isWindowModified())
        return;
    const BlogProfile profile = m_profile->profile();
    m_url = profile.url;
    m_rssUrl = profile.rssUrl;
}

void FeedAddressChange::onSaved()
{
    // The window's title marks edits that are not in the file: the save did not go through.
    if (m_window->isWindowModified())
        return;
    const BlogProfile profile = m_profile->profile();
    if (profile.url == m_url && profile.rssUrl == m_rssUrl)
        return;
    // The baseline moves before the question is asked, so after a "no" the next save with the same
    // addresses does not ask again.
    remember();

    // The keys are collected first, so setStatus() does not run while the store's statuses are
    // being iterated.
    QStringList listed;
    const SubmissionStatusStore::Statuses &statuses = m_store->statuses();
    for (auto it = statuses.begin(); it != statuses.end(); ++it) {
        if (it->state == State::Submitted || it->state == State::Published)
            listed.append(it.key());
    }
    if (listed.isEmpty())
        return;
    const QString question
        = u"Адрес ленты изменился. Отметить каталоги с прежним адресом (%1) как требующие обновления?"_s.arg(
            listed.size());
    if (!MessageBox::ask(m_window, question))
        return;
    for (const QString &url : std::as_const(listed)) {
        SubmissionStatus status = m_store->status(url);
        status.state = State::NeedsUpdate;
        status.date = QDate::currentDate();
        // The first failure ends the loop; entries marked before it stay marked.
        if (const Status error = m_store->setStatus(url, status)) {
            m_window->statusBar()->showMessage(error->message());
            return;
        }
    }
}

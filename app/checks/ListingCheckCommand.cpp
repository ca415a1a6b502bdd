/*
 * Checks whether the blog has appeared on the catalogues' listing pages and writes the answers
 * into the submission records. Both menu actions end in run(), one with the entries that are
 * submitted and have a listing page, the other with the selected entry. run() remembers which
 * profile the check belongs to before starting it, and the handler it connects stores each result
 * under that profile.
 */
#include "checks/ListingCheckCommand.h"

#include "ErrorReporter.h"
#include "SubmissionStatusStore.h"
#include "catalogue/AgregatorListMenu.h"
#include "checks/ListingCheckWindow.h"
#include "widgets/Named.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

ListingCheckCommand::ListingCheckCommand(QMenu *catalogueMenu, AgregatorListMenu *listMenu,
                                         SubmissionStatusStore *store, const AgregatorList &catalogue,
                                         ProfileProvider profile, QMainWindow *window)
    : QObject(window)
    , m_store(store)
    , m_listMenu(listMenu)
    , m_catalogue(catalogue)
    , m_profile(std::move(profile))
    , m_window(window)
{
    auto *all = named(new QAction(tr("Проверить публикацию"), window), u"actCheckListing"_s);
    connect(all, &QAction::triggered, this, ErrorReporter::guarded(this, &ListingCheckCommand::checkSubmitted));
    catalogueMenu->addAction(all);

    auto *one = named(new QAction(tr("Проверить публикацию"), listMenu->menu()), u"actCheckListingOne"_s);
    listMenu->menu()->addAction(one);
    connect(one, &QAction::triggered, this, [this] {
        ErrorReporter::guard([this] {
            if (const std::optional<TRSSAgregator> entry = m_listMenu->selected())
                checkOne(*entry);
        });
    });
    // The selection can differ each time the menu opens, so the action is enabled or disabled just
    // before it shows. An address of blanks alone counts as none.
    connect(listMenu, &AgregatorListMenu::aboutToShow, one, [this, one] {
        const std::optional<TRSSAgregator> entry = m_listMenu->selected();
        one->setEnabled(entry && !entry->listing_url.trimmed().isEmpty());
    });
}

void ListingCheckCommand::closeWindow()
{
    if (m_results)
        m_results->close();
}

void ListingCheckCommand::checkSubmitted()
{
    QList<TRSSAgregator> entries;
    // Without a store no entry qualifies. The empty list is still passed on, and the results
    // window then says there is nothing to check.
    for (const TRSSAgregator &entry : m_catalogue.entries()) {
        if (!entry.listing_url.trimmed().isEmpty() && m_store && m_store->status(entry.url).state == State::Submitted)
            entries.append(entry);
    }
    run(entries);
}

void ListingCheckCommand::checkOne(const TRSSAgregator &entry)
{
    run({entry});
}

void ListingCheckCommand::run(const QList<TRSSAgregator> &entries)
{
    // The handler is connected only when a window is created. Connecting on each run would store
    // every result once per earlier run as well.
    if (!m_results) {
        m_results = new ListingCheckWindow(m_window);
        connect(m_results->check(), &ListingCheck::resultReady, this, [this](const ListingCheck::Result &result) {
            // A page that failed to open says nothing about the listing, so the record, its check
            // day included, stays untouched.
            if (!m_store || result.outcome == ListingCheck::Result::Outcome::Failed)
                return;
            // The profile noted at the start is used because the store may have moved to another
            // one while the check ran.
            SubmissionStatus status = m_store->statusOf(m_checkProfile, result.url);
            if (result.outcome == ListingCheck::Result::Outcome::Found) {
                status.state = State::Published;
                status.date = result.day;
                status.page = result.page;
                // Takes back the mark an earlier check may have set when the entry was missing
                // from the page.
                status.unlisted = false;
            } else if (status.isNone()) {
                // Not found and never sent: there is no record to add the day to.
                return;
            } else if (status.state == State::Published) {
                // It keeps its state, marked as gone from the listing.
                status.unlisted = true;
            }
            // Reached by found entries and by those with a record: a submitted entry that wasn't
            // found keeps its state and gets just this day.
            status.checked = result.day;
            // An automatic change whose answer is the listing page: the history shows where it was seen.
            if (const Status error = m_store->setStatusOf(m_checkProfile, result.url, status, true, result.page))
                m_window->statusBar()->showMessage(error->message());
        });
    }
    // Has to precede start(), since the handler files results under this name.
    if (m_store)
        m_checkProfile = m_store->profile();
    // Calling an empty std::function throws, so without a provider a default profile is passed.
    m_results->start(entries, m_catalogue.folder(), m_profile ? m_profile() : BlogProfile());
}

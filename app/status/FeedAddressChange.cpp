#include "status/FeedAddressChange.h"

#include "ErrorReporter.h"
#include "SubmissionStatusStore.h"
#include "catalogue/ProfileGroup.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

FeedAddressChange::FeedAddressChange(ProfileGroup *profile, QAction *load, QAction *save, SubmissionStatusStore *store,
                                     Entries entries, QMainWindow *window)
    : QObject(window)
    , m_profile(profile)
    , m_store(store)
    , m_entries(std::move(entries))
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
    const bool blogMoved = profile.url != m_url;
    const bool feedMoved = profile.rssUrl != m_rssUrl;
    if (!blogMoved && !feedMoved)
        return;
    remember();

    QStringList listed;
    for (const TRSSAgregator &entry : m_entries ? m_entries() : QList<TRSSAgregator>()) {
        const State state = m_store->status(entry.url).state;
        if ((state == State::Submitted || state == State::Published) && !listed.contains(entry.url))
            listed.append(entry.url);
    }
    if (listed.isEmpty())
        return;
    const QString what = blogMoved && feedMoved ? u"Адреса блога и ленты изменились"_s
        : blogMoved                             ? u"Адрес блога изменился"_s
                                                : u"Адрес ленты изменился"_s;
    const QString question
        = u"%1. Отметить каталоги с прежним адресом (%2) как требующие обновления?"_s.arg(what).arg(listed.size());
    if (!MessageBox::ask(m_window, question))
        return;
    for (const QString &url : std::as_const(listed)) {
        SubmissionStatus status = m_store->status(url);
        status.state = State::NeedsUpdate;
        status.date = QDate::currentDate();
        if (const Status error = m_store->setStatus(url, status)) {
            m_window->statusBar()->showMessage(error->message());
            return;
        }
    }
}

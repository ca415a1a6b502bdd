/*
 * Compares the blog and feed addresses at each successful save with the pair remembered from the
 * last load or save. When either differs, it offers to turn the sent and published marks into ones
 * that need an update.
 */
#include "status/FeedAddressChange.h"

#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "SubmissionStatusStore.h"
#include "widgets/MessageBox.h"

#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

FeedAddressChange::FeedAddressChange(const SettingsDocument &document, SubmissionStatusStore *store,
                                     QMainWindow *window)
    : QObject(window)
    , m_document(document)
    , m_store(store)
    , m_window(window)
{
    // Connected before the first load, or the remembered pair is still empty and the first save
    // looks like a move.
    connect(&document, &SettingsDocument::loaded, this, &FeedAddressChange::remember);
    connect(&document, &SettingsDocument::saved, this,
            [this](bool ok) { ErrorReporter::guard([this, ok] { onSaved(ok); }); });
}

void FeedAddressChange::remember()
{
    m_url = m_document.profile().url;
    m_rssUrl = m_document.profile().rssUrl;
}

void FeedAddressChange::onSaved(bool ok)
{
    // The old pair stays remembered after a failed save, so the next one that succeeds still finds
    // the change.
    if (!ok)
        return;
    const BlogProfile &profile = m_document.profile();
    const bool blogMoved = profile.url != m_url;
    const bool feedMoved = profile.rssUrl != m_rssUrl;
    if (!blogMoved && !feedMoved)
        return;
    // Done before the question, so that a refusal is final and the next save does not ask again.
    remember();

    QStringList listed;
    for (const TRSSAgregator &entry : m_document.catalogue().entries()) {
        const State state = m_store->status(entry.url).state;
        // Entries can share an address; listing it once keeps the number in the question equal to
        // the records changed.
        if ((state == State::Submitted || state == State::Published) && !listed.contains(entry.url))
            listed.append(entry.url);
    }
    if (listed.isEmpty())
        return;
    const QString what = blogMoved && feedMoved ? tr("Адреса блога и ленты изменились")
        : blogMoved                             ? tr("Адрес блога изменился")
                                                : tr("Адрес ленты изменился");
    const QString question
        = tr("%1. Отметить каталоги с прежним адресом (%2) как требующие обновления?").arg(what).arg(listed.size());
    if (!MessageBox::ask(m_window, question))
        return;
    for (const QString &url : std::as_const(listed)) {
        SubmissionStatus status = m_store->status(url);
        status.state = State::NeedsUpdate;
        status.date = QDate::currentDate();
        // The first failure ends the loop, and marks set before it stay.
        if (const Status error = m_store->setStatus(url, status)) {
            m_window->statusBar()->showMessage(error->message());
            return;
        }
    }
}

#include "FillCommands.h"

#include "FieldName.h"
#include "FillInput.h"
#include "FillRow.h"
#include "LateFieldWatcher.h"
#include "PageModel.h"
#include "SameSite.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

#include <utility>

using namespace Qt::StringLiterals;

FillCommands::FillCommands(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_pageModel(new PageModel(page, this))
    , m_watcher(new LateFieldWatcher(m_pageModel, this))
{
    connect(m_watcher, &LateFieldWatcher::reportChanged, this, &FillCommands::reportReady);
    installFrameAgent(*m_pageModel);
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FillCommands::fillPending);
    m_signInSettle.setSingleShot(true);
    m_signInSettle.setInterval(SettleMs);
    connect(&m_signInSettle, &QTimer::timeout, this, &FillCommands::fillAfterSignIn);
    if (page)
        connect(page, &QWebEnginePage::loadingChanged, this, &FillCommands::onLoadingChanged);
}

FillCommands::~FillCommands() = default;

bool FillCommands::isWatching() const
{
    return m_watcher->isWatching();
}

Status FillCommands::goToSite(const TRSSAgregator &entry, const QUrl &url, ProfileProvider profile)
{
    if (!m_page)
        return std::nullopt;
    if (!url.isValid())
        return Error(
            Error::Kind::AddressRefused,
            QCoreApplication::translate("FillCommands", "Не удалось открыть адрес «%1»").arg(entry.url),
            QCoreApplication::translate("FillCommands", "Адрес неверен: открываются только веб-страницы и файлы"));
    m_settle.stop();
    m_watcher->stop();
    m_afterSignIn.reset();
    m_pending = Request{entry, url, std::move(profile)};
    m_pending->fromSettledPage = !m_page->isLoading();
    m_page->load(url);
    return std::nullopt;
}

void FillCommands::onLoadFinished(bool ok)
{
    if (!m_pending || m_pending->loaded)
        return;
    if (m_page && m_page->isLoading())
        return; // a load given up for a newer one; the newer one's end is what we wait for
    if (!ok) {
        m_pending.reset();
        return;
    }
    m_pending->loaded = true;
    m_settle.start();
}

void FillCommands::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        // The document that a watch follows is on its way out.
        m_watcher->stop();
        m_signInSettle.stop();
        m_httpStatus = 0;
        if (m_pending && m_pending->fromSettledPage && !m_pending->started) {
            // Another load before the requested one began: the author stayed on the page ("leave this
            // page?" answered no), and the next page loaded here is not the entry's. A page still loading
            // may report its own load first, so only a settled page's next load tells.
            constexpr auto same = QUrl::StripTrailingSlash | QUrl::NormalizePathSegments;
            if (info.url().adjusted(same) == m_pending->url.adjusted(same))
                m_pending->started = true;
            else
                m_pending.reset();
        }
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_httpStatus = info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain ? info.errorCode() : 0;
        // A page served with an error status is still a page the author may fill.
        onLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus || m_httpStatus >= 400);
        if (m_afterSignIn && !m_pending && info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            m_signInSettle.start();
        break;
    }
}

void FillCommands::fillPending()
{
    if (!m_pending)
        return;
    const Request request = std::move(*m_pending);
    m_pending.reset();
    // A page that redirects or opens a window onto another site must not get the profile: that site never
    // asked for it. Fill form still fills whatever page is shown, at the author's explicit word.
    const QUrl shown = m_page ? m_page->url() : QUrl();
    if (!SameSite::matches(request.url, shown)) {
        const QString where = shown.host().isEmpty() ? shown.toDisplayString() : shown.host();
        Q_EMIT fillRefused(
            QCoreApplication::translate("FillCommands", "Страница перенаправила на %1: профиль не заполнен")
                .arg(where));
        return;
    }
    fill(request.entry, request.profile ? request.profile() : BlogProfile{});
}

void FillCommands::fillAfterSignIn()
{
    if (!m_afterSignIn || !m_page || m_pending || m_page->isLoading())
        return;
    // The profile goes to the site that asked for it and nowhere else.
    if (!SameSite::matches(m_afterSignIn->site, m_page->url())) {
        m_afterSignIn.reset();
        return;
    }
    // Pages between the sign-in and the form (a welcome, the sign-in again) are looked at, not filled.
    lookUpFields(*m_pageModel, m_afterSignIn->entry,
                 [self = QPointer(this), shown = m_page->url()](const FillReport &found) {
                     if (!self || !self->m_afterSignIn || !self->m_page || self->m_page->isLoading()
                         || self->m_page->url() != shown || found.filledCount() == 0)
                         return;
                     const AfterSignIn waiting = *std::exchange(self->m_afterSignIn, std::nullopt);
                     self->fill(waiting.entry, waiting.profile);
                 });
}

void FillCommands::fillForm(const std::optional<TRSSAgregator> &entry, const BlogProfile &profile)
{
    if (!m_page || !entry)
        return;
    fill(*entry, profile);
}

void FillCommands::fillStep(const TRSSAgregator &entry, const BlogProfile &profile, const QStringList &fieldNames,
                            int step)
{
    if (m_page && !fieldNames.isEmpty())
        fill(entry, profile, fieldNames, step);
}

void FillCommands::fill(const TRSSAgregator &entry, const BlogProfile &profile, const QStringList &only, int step)
{
    m_watcher->stop();
    m_afterSignIn.reset();
    QList<MappingRow> mapping = profileMapping(entry, profile);
    if (!only.isEmpty()) {
        mapping.removeIf(
            [&only](const MappingRow &row) { return row.isSkipped() || !FieldName::contains(only, row.fieldName); });
    }
    const int watchId = m_watcher->nextId();
    fillMapping(*m_pageModel, mapping, LateFieldWatch{watchId, LateFieldWatcher::WatchMs},
                [self = QPointer(this), mapping, watchId, step, entry, profile](const FillResult &result) {
                    if (!self)
                        return;
                    FillReport report = result.report;
                    report.httpStatus = self->m_httpStatus;
                    report.step = step;
                    if (report.waitsForSignIn() && self->m_page)
                        self->m_afterSignIn = AfterSignIn{entry, profile, self->m_page->url()};
                    if (result.watching)
                        self->m_watcher->follow(watchId, mapping, report);
                    Q_EMIT self->filled(result.filled);
                    Q_EMIT self->reportReady(report);
                });
}

#include "FillCommands.h"

#include "FillInput.h"
#include "FillRow.h"
#include "PageModel.h"

#include <QUrl>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

FillCommands::FillCommands(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_pageModel(new PageModel(page, this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FillCommands::fillPending);
    if (page)
        connect(page, &QWebEnginePage::loadFinished, this, &FillCommands::onLoadFinished);
}

FillCommands::~FillCommands() = default;

QUrl FillCommands::siteUrl(const QString &address, const QString &baseFolder)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed(), baseFolder);
    // A catalogue is a file anyone may hand over: it opens web pages, never runs code in the current one.
    static const QStringList schemes{u"http"_s, u"https"_s, u"file"_s};
    if (!url.isValid() || !schemes.contains(url.scheme()))
        return {};
    return url;
}

std::optional<QString> FillCommands::goToSite(const TRSSAgregator &entry, ProfileProvider profile)
{
    if (!m_page)
        return std::nullopt;
    const QUrl url = siteUrl(entry.url, m_baseFolder);
    if (!url.isValid())
        return u"Не удалось открыть адрес «%1»: адрес неверен."_s.arg(entry.url);
    m_settle.stop();
    m_pending = Request{entry, std::move(profile)};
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

void FillCommands::fillPending()
{
    if (!m_pending)
        return;
    const Request request = std::move(*m_pending);
    m_pending.reset();
    fill(request.entry, request.profile ? request.profile() : BlogProfile{});
}

void FillCommands::fillForm(const std::optional<TRSSAgregator> &entry, const BlogProfile &profile)
{
    if (!m_page || !entry)
        return;
    fill(*entry, profile);
}

void FillCommands::fill(const TRSSAgregator &entry, const BlogProfile &profile)
{
    fillRows(*m_pageModel, profileFillRows(entry, profile), [self = QPointer(this)](const QStringList &elements) {
        if (self)
            Q_EMIT self->filled(elements);
    });
}

#include "PageWatchdog.h"

#include "PageModel.h"
#include "WebPage.h"

#include <QJsonObject>
#include <QWebEngineLoadingInfo>

using namespace Qt::StringLiterals;

PageWatchdog::PageWatchdog(WebPage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_pageModel(new PageModel(page, this))
{
    m_timer.setInterval(CheckIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PageWatchdog::check);
    if (!page)
        return;
    connect(page, &QWebEnginePage::loadingChanged, this, &PageWatchdog::onLoadingChanged);
    // A committed page is a new document: a question put to the one before may never be answered.
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        m_loadCommitted = true;
        forgetAnswer();
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_rendererLive = false;
        forgetAnswer();
    });
    connect(page, &WebPage::dialogClosed, this, [this] { m_dialogClosed.start(); });
    m_timer.start();
}

PageWatchdog::~PageWatchdog() = default;

bool PageWatchdog::isUnresponsive() const
{
    return m_waitingForAnswer && m_asked.hasExpired(AnswerTimeoutMs);
}

void PageWatchdog::forgetAnswer()
{
    m_waitingForAnswer = false;
    ++m_question;
}

void PageWatchdog::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loadTarget = info.url();
        m_loadCommitted = false;
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
        m_rendererLive = true;
        m_loadCommitted = true;
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_loadCommitted = true;
        break;
    }
}

bool PageWatchdog::loadsInLiveRenderer() const
{
    // A page still loading has a renderer to ask once one has been assigned to it; a discarded page
    // that loads anew has none until then, and a question put to no renderer is never answered.
    return m_page->isLoading() && m_loadCommitted && m_page->renderProcessPid() != 0;
}

bool PageWatchdog::waitsForAuthor() const
{
    return m_page->isShowingDialog() || (m_dialogClosed.isValid() && !m_dialogClosed.hasExpired(AfterDialogMs));
}

void PageWatchdog::check()
{
    if (!m_page)
        return;
    if (waitsForAuthor()) {
        forgetAnswer();
        return;
    }
    const bool loading = loadsInLiveRenderer();
    if (!m_rendererLive && !loading) {
        forgetAnswer();
        return;
    }
    if (m_waitingForAnswer) {
        if (!isUnresponsive() || !m_page->isLoading())
            return;
        if (!m_loadCommitted && m_loadTarget.isValid())
            dropRenderer(m_loadTarget);
        else if (loading)
            dropUnfinishedPage();
        return;
    }
    m_waitingForAnswer = true;
    m_asked.start();
    m_pageModel->runScript(u"ping"_s, {}, [this, self = QPointer(this), question = m_question](const QVariant &) {
        if (self && question == m_question)
            m_waitingForAnswer = false;
    });
}

void PageWatchdog::dropUnfinishedPage()
{
    // A script that spins before its page has loaded (an inline endless loop) holds the renderer, and
    // with it every later page of the same site; such a page never becomes usable, so it is not loaded
    // again. A load asked for meanwhile, which waits on that renderer, goes on in a fresh one.
    const QUrl wanted = m_page->requestedUrl();
    dropRenderer(wanted.isValid() && wanted != m_page->url() ? wanted : QUrl(u"about:blank"_s));
}

void PageWatchdog::dropRenderer(const QUrl &target)
{
    m_rendererLive = false;
    forgetAnswer();
    m_page->discardAndLoad(target);
    Q_EMIT rendererDropped();
}

#include "WebPage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWindow>

#include <utility>

namespace {

// Qt WebEngine asks for the beforeunload prompt through javaScriptConfirm with this text of its own.
QString unloadPromptText()
{
    return QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

} // namespace

// Marks one of the page's dialogs open for as long as the call that shows it runs.
class WebPage::OpenDialog final
{
    Q_DISABLE_COPY_MOVE(OpenDialog)

public:
    explicit OpenDialog(WebPage *page)
        : m_page(page)
    {
        if (m_page->m_openDialogs++ > 0)
            return;
        // The dialog's window shows as its event loop starts, which then runs this.
        QTimer::singleShot(0, m_page, &WebPage::onDialogShown);
    }
    ~OpenDialog()
    {
        if (--m_page->m_openDialogs == 0)
            m_page->onDialogClosed();
    }

private:
    WebPage *m_page;
};

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            m_dialogs.reset();
    });
}

void WebPage::onDialogShown()
{
    if (m_openDialogs == 0 || m_dialogWindow)
        return;
    m_dialogWindow = QGuiApplication::modalWindow();
    if (m_dialogWindow && m_discardTarget.isValid())
        m_dialogWindow->close();
}

void WebPage::onDialogClosed()
{
    m_dialogWindow = nullptr;
    Q_EMIT dialogClosed();
    if (!m_discardTarget.isValid())
        return;
    // Still inside the engine's call that showed the dialog: the page goes once that call has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QUrl target = std::exchange(m_discardTarget, {});
            if (target.isValid())
                discardNow(target);
        },
        Qt::QueuedConnection);
}

void WebPage::discardAndLoad(const QUrl &url)
{
    if (m_openDialogs == 0) {
        discardNow(url);
        return;
    }
    // Closing the window answers the dialog as its Cancel or close button would.
    m_discardTarget = url;
    if (m_dialogWindow)
        m_dialogWindow->close();
}

void WebPage::discardNow(const QUrl &url)
{
    // Only a hidden page can be discarded; the view shows it again once the new load has started.
    const bool visible = isVisible();
    setVisible(false);
    setLifecycleState(LifecycleState::Discarded);
    load(url);
    setVisible(visible);
}

QWebEnginePage *WebPage::createWindow(WebWindowType)
{
    return this;
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        Q_EMIT mainFrameNavigationRequested(url, type);
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool WebPage::admitDialog()
{
    const bool wasSuppressing = m_dialogs.isSuppressing();
    if (m_dialogs.admit())
        return true;
    if (!wasSuppressing)
        Q_EMIT dialogsSuppressed();
    return false;
}

bool WebPage::admitUnloadPrompt()
{
    // The engine asks for a beforeunload prompt at most once per attempt to leave, after a click in the
    // page. A page's own confirm() can carry the same text, so while dialogs are suppressed such a prompt
    // is shown at most once per DialogFloodGuard::WindowMs.
    if (!m_dialogs.isSuppressing())
        return true;
    if (m_lastUnloadPrompt.isValid() && !m_lastUnloadPrompt.hasExpired(DialogFloodGuard::WindowMs))
        return false;
    m_lastUnloadPrompt.start();
    return true;
}

void WebPage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    if (!admitDialog())
        return;
    const OpenDialog open(this);
    QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool WebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    if (msg == unloadPromptText()) {
        // Unanswered, the author may leave: a page must not keep the author in it.
        if (!admitUnloadPrompt())
            return true;
    } else if (!admitDialog()) {
        return false;
    }
    const OpenDialog open(this);
    return QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool WebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                               QString *result)
{
    if (!admitDialog())
        return false;
    const OpenDialog open(this);
    return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

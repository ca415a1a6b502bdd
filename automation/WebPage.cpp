#include "WebPage.h"

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>

namespace {

// Qt WebEngine asks for the beforeunload prompt through javaScriptConfirm with this text of its own.
QString unloadPromptText()
{
    return QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

} // namespace

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            m_dialogs.reset();
    });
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
    if (admitDialog())
        QWebEnginePage::javaScriptAlert(securityOrigin, msg);
}

bool WebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    if (msg == unloadPromptText()) {
        // Unanswered, the author may leave: a page must not keep the author in it.
        return admitUnloadPrompt() ? QWebEnginePage::javaScriptConfirm(securityOrigin, msg) : true;
    }
    return admitDialog() && QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
}

bool WebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                               QString *result)
{
    return admitDialog() && QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
}

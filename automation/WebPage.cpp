#include "WebPage.h"

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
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

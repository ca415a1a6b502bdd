#pragma once

#include <QWebEnginePage>

// A page that opens links meant for a new window or tab in itself, so the user stays in the one view.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPage)

public:
    WebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

Q_SIGNALS:
    // Every navigation of the main frame that the page is about to make, whoever started it; each one
    // is let through.
    void mainFrameNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type);

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};

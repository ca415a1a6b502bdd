#pragma once

#include "DialogFloodGuard.h"

#include <QElapsedTimer>
#include <QWebEnginePage>

// A page that opens links meant for a new window or tab in itself, so the user stays in the one view,
// and that stops showing a page's JavaScript dialogs once they come in a flood (DialogFloodGuard): an
// alert is then answered OK and a confirm or prompt Cancel, until the next load. The prompt before
// leaving a page (beforeunload) keeps being shown.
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
    // The page's dialogs are no longer shown, until its next load.
    void dialogsSuppressed();

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    bool admitDialog();
    bool admitUnloadPrompt();

    DialogFloodGuard m_dialogs;
    QElapsedTimer m_lastUnloadPrompt;
};

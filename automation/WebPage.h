#pragma once

#include "DialogFloodGuard.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QWindow;

// A page that opens links meant for a new window or tab in itself, so the user stays in the one view,
// and that stops showing a page's JavaScript dialogs once they come in a flood (DialogFloodGuard): an
// alert is then answered OK and a confirm or prompt Cancel, until the next load. The prompt before
// leaving a page (beforeunload) keeps being shown.
//
// A dialog runs its own event loop inside the engine's call, and the page's renderer waits for the answer
// meanwhile: the page must not be discarded under it.
class WebPage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebPage)

public:
    WebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // One of the page's JavaScript dialogs (alert, confirm, prompt, the prompt before leaving) is open.
    bool isShowingDialog() const { return m_openDialogs > 0; }

    // Discards the page, which drops its renderer, and loads `url` in a fresh one. An open dialog is
    // first closed, answered as Cancel, and the page is discarded once the dialog's call has returned.
    void discardAndLoad(const QUrl &url);

Q_SIGNALS:
    // Every navigation of the main frame that the page is about to make, whoever started it; each one
    // is let through.
    void mainFrameNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type);
    // The page's dialogs are no longer shown, until its next load.
    void dialogsSuppressed();
    // The open dialog has been answered; the page's scripts go on.
    void dialogClosed();

protected:
    QWebEnginePage *createWindow(WebWindowType type) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    class OpenDialog;

    bool admitDialog();
    bool admitUnloadPrompt();
    void onDialogShown();
    void onDialogClosed();
    void discardNow(const QUrl &url);

    DialogFloodGuard m_dialogs;
    QElapsedTimer m_lastUnloadPrompt;
    int m_openDialogs = 0;
    // The window of the open dialog, once it shows.
    QPointer<QWindow> m_dialogWindow;
    // Where to go once the open dialog has closed: a discard asked for while it was open.
    QUrl m_discardTarget;
};

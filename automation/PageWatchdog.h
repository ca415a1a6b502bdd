#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class PageModel;
class QWebEngineLoadingInfo;
class WebPage;

// Notices when a page's renderer stops answering (a script that never returns) and gets a load through
// anyway. The renderer of a loaded or loading page is asked every CheckIntervalMs to run a trivial
// script; when an answer is AnswerTimeoutMs late while a load waits on that renderer (a page of the same
// site goes to the same renderer), the page is discarded, which drops the renderer, and the load starts
// again in a fresh one. A page whose own load is unfinished when its renderer stops answering (a script
// that spins before the load ends) is discarded too, for an empty page. A loaded page that merely stops
// answering while nobody wants it elsewhere is left alone: it may only be busy.
//
// A page that shows one of its JavaScript dialogs waits for the author, not for a script: its renderer
// answers nothing until the dialog closes. Nothing is asked while a dialog is open and for
// AfterDialogMs after it closes, which gives the renderer time to answer again.
class PageWatchdog final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageWatchdog)

public:
    static constexpr int CheckIntervalMs = 250;
    static constexpr int AnswerTimeoutMs = 1500;
    static constexpr int AfterDialogMs = 1500;

    explicit PageWatchdog(WebPage *page, QObject *parent = nullptr);
    ~PageWatchdog() override;

    // The page's renderer has not answered for AnswerTimeoutMs.
    bool isUnresponsive() const;

Q_SIGNALS:
    // A renderer that did not answer was dropped so that a load could go on.
    void rendererDropped();

private:
    void check();
    void forgetAnswer();
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    bool loadsInLiveRenderer() const;
    bool waitsForAuthor() const;
    void dropUnfinishedPage();
    // Discards the page, which drops its renderer, and loads `target` in a fresh one.
    void dropRenderer(const QUrl &target);

    QPointer<WebPage> m_page;
    PageModel *m_pageModel;
    QTimer m_timer;
    // Whether the page has a renderer that can be asked; a discarded page has none until its next load.
    bool m_rendererLive = false;
    quint64 m_question = 0;
    bool m_waitingForAnswer = false;
    QElapsedTimer m_asked;
    QElapsedTimer m_dialogClosed;
    // The load in progress, until the page it opens commits: that load waits on the renderer asked.
    QUrl m_loadTarget;
    bool m_loadCommitted = true;
};

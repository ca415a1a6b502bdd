#pragma once

#include <QWidget>

class BrowserBar;
class FillCommands;
class QMenu;
class QStackedWidget;
class QStatusBar;
class QUrl;
class QWebEnginePage;
class QWebEngineView;

// The right side of the main tab, `pnlBrowser`: the browser bar above the aggregator's page `WebBrowser`,
// and the fill commands that work on that page.
//
// The page, and with it the browser engine, is made once the panel has first been painted, or earlier when
// something asks for it: starting the engine takes longer than building and painting the whole window.
// Until then the view holds no page; nothing may ask the view itself for one (it would make a page of the
// engine's default profile).
class BrowserPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPanel)

public:
    explicit BrowserPanel(QWidget *parent = nullptr);

    QWebEngineView *view() const { return m_view; }
    // The commands that fill the page, made with the page (on the program's browser profile) if it was not yet.
    FillCommands *fillCommands();
    // The browser is about to load `page` for a catalogue entry.
    void entryOpened(const QUrl &page);
    // "Выйти со всех сайтов", after a separator at the end of `menu`: forgets every cookie of the browser's
    // profile and says so on `statusBar`.
    void addSignOutCommand(QMenu *menu, QStatusBar *statusBar);

signals:
    // Once, when the page has been made: what works on it follows it from here.
    void pageCreated(QWebEnginePage *page, FillCommands *fillCommands);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPage();

    QWebEngineView *m_view;
    BrowserBar *m_bar;
    QStackedWidget *m_sheets;
    QWidget *m_blank;
    FillCommands *m_fillCommands = nullptr;
};

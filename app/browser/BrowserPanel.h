#pragma once

#include <QWidget>

class BrowserBar;
class FillCommands;
class QMenu;
class QStatusBar;
class QUrl;
class QWebEngineView;

// The right side of the main tab, `pnlBrowser`: the browser bar above the aggregator's page `WebBrowser`,
// and the fill commands that work on that page.
class BrowserPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPanel)

public:
    explicit BrowserPanel(QWidget *parent = nullptr);

    QWebEngineView *view() const { return m_view; }
    FillCommands *fillCommands() const { return m_fillCommands; }
    // The browser is about to load `page` for a catalogue entry.
    void entryOpened(const QUrl &page);
    // "Выйти со всех сайтов", after a separator at the end of `menu`: forgets every cookie of the browser's
    // profile and says so on `statusBar`.
    void addSignOutCommand(QMenu *menu, QStatusBar *statusBar);

private:
    QWebEngineView *m_view;
    BrowserBar *m_bar;
    FillCommands *m_fillCommands;
};

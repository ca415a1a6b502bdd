#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class QWebEngineLoadingInfo;
class QWebEngineView;

// The thin row above a browser: back, forward, reload (stop while loading) and the address of the page
// on screen. It also remembers the catalogue entry opened last and says when the page on screen is no
// longer that entry's page, so the user does not fill a form that belongs to another site.
class BrowserBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserBar)

public:
    explicit BrowserBar(QWidget *parent = nullptr);

    // Follows `view`'s page from now on; `view` holds its page by then. Until this, the buttons are disabled
    // and the address empty.
    void attach(QWebEngineView *view);

    // The browser is about to load `address` for a catalogue entry. The page that load ends on, after any
    // redirects, is the entry's page from then on.
    void entryOpened(const QUrl &address);
    bool showsOtherPage() const;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void updateAddress();
    void updateOtherPageNotice();

    QWebEngineView *m_view = nullptr;
    QToolButton *m_back;
    QToolButton *m_forward;
    QToolButton *m_reloadStop;
    QLineEdit *m_address;
    QLabel *m_otherPage;
    QUrl m_requested;
    QUrl m_entryPage;
    bool m_followingEntryLoad = false;
};

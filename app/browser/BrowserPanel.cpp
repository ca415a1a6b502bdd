/*
 * Stacks the browser bar above the web view and creates the fill commands for the same page.
 * Opening an entry is only passed on to the bar, so the caller starts the load itself, after
 * telling the panel.
 */
#include "browser/BrowserPanel.h"

#include "FillCommands.h"
#include "browser/BrowserBar.h"
#include "widgets/FormWidgets.h"
#include "widgets/Named.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

// The bar and the fill commands are built from m_view, so it must stay declared before them in the
// class.
BrowserPanel::BrowserPanel(QWidget *parent)
    : QWidget(parent)
    , m_view(FormWidgets::browserView(u"WebBrowser"_s, this))
    , m_bar(new BrowserBar(m_view, this))
    , m_fillCommands(new FillCommands(m_view->page(), this))
{
    setObjectName(u"pnlBrowser"_s);
    m_view->setAccessibleName(tr("Страница агрегатора"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
}

void BrowserPanel::entryOpened(const QUrl &page)
{
    m_bar->entryOpened(page);
}

// The handler keeps a plain pointer to statusBar, which must live as long as the command can be
// triggered.
void BrowserPanel::addSignOutCommand(QMenu *menu, QStatusBar *statusBar)
{
    menu->addSeparator();
    auto *signOut = named(new QAction(tr("Выйти со всех сайтов"), this), u"actSignOutEverywhere"_s);
    signOut->setStatusTip(tr("Удалить куки всех сайтов: на сайты каталогов придётся войти заново"));
    menu->addAction(signOut);
    connect(signOut, &QAction::triggered, this, [this, statusBar] {
        // Cookies belong to the profile, so other pages that share it lose their sign-ins as well.
        m_view->page()->profile()->cookieStore()->deleteAllCookies();
        statusBar->showMessage(tr("Куки всех сайтов удалены: на сайты каталогов придётся войти заново."), 10000);
    });
}

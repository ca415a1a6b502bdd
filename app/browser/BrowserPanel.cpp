#include "browser/BrowserPanel.h"

#include "FillCommands.h"
#include "browser/BrowserBar.h"
#include "widgets/FormWidgets.h"
#include "widgets/Named.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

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
    // The page stays hidden behind a blank sheet until it first loads: a shown page sets up its browser at
    // once, and at the window's start there is nothing to show yet.
    auto *sheets = new QStackedWidget(this);
    auto *blank = new QWidget(sheets);
    blank->setAutoFillBackground(true);
    blank->setBackgroundRole(QPalette::Base);
    sheets->addWidget(blank);
    sheets->addWidget(m_view);
    connect(m_view->page(), &QWebEnginePage::loadStarted, sheets,
            [sheets, view = m_view] { sheets->setCurrentWidget(view); });
    layout->addWidget(sheets, 1);
}

void BrowserPanel::entryOpened(const QUrl &page)
{
    m_bar->entryOpened(page);
}

void BrowserPanel::addSignOutCommand(QMenu *menu, QStatusBar *statusBar)
{
    menu->addSeparator();
    auto *signOut = named(new QAction(tr("Выйти со всех сайтов"), this), u"actSignOutEverywhere"_s);
    signOut->setStatusTip(tr("Удалить куки всех сайтов: на сайты каталогов придётся войти заново"));
    menu->addAction(signOut);
    connect(signOut, &QAction::triggered, this, [this, statusBar] {
        m_view->page()->profile()->cookieStore()->deleteAllCookies();
        statusBar->showMessage(tr("Куки всех сайтов удалены: на сайты каталогов придётся войти заново."), 10000);
    });
}

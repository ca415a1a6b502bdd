#include "browser/BrowserPanel.h"

#include "BrowserProfile.h"
#include "FillCommands.h"
#include "browser/BrowserBar.h"
#include "widgets/FormWidgets.h"
#include "widgets/Named.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

BrowserPanel::BrowserPanel(QWidget *parent)
    : QWidget(parent)
    , m_view(named(new QWebEngineView(this), u"WebBrowser"_s))
    , m_bar(new BrowserBar(this))
    , m_sheets(new QStackedWidget(this))
    , m_blank(new QWidget(m_sheets))
{
    setObjectName(u"pnlBrowser"_s);
    m_view->setAccessibleName(tr("Страница агрегатора"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_bar);
    // The page stays hidden behind a blank sheet until it first loads: a shown page sets up its browser at
    // once, and at the window's start there is nothing to show yet.
    m_blank->setAutoFillBackground(true);
    m_blank->setBackgroundRole(QPalette::Base);
    m_blank->installEventFilter(this);
    m_sheets->addWidget(m_blank);
    m_sheets->addWidget(m_view);
    layout->addWidget(m_sheets, 1);
}

FillCommands *BrowserPanel::fillCommands()
{
    createPage();
    return m_fillCommands;
}

void BrowserPanel::createPage()
{
    if (m_fillCommands)
        return;
    QWebEnginePage *page = FormWidgets::browserPage(m_view);
    m_bar->attach(m_view);
    m_fillCommands = new FillCommands(page, this);
    connect(page, &QWebEnginePage::loadStarted, m_sheets, [this] { m_sheets->setCurrentWidget(m_view); });
    emit pageCreated(page, m_fillCommands);
}

bool BrowserPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Once the window is on screen, so that the engine's start comes after its first frame.
    if (watched == m_blank && event->type() == QEvent::Paint) {
        m_blank->removeEventFilter(this);
        QTimer::singleShot(0, this, &BrowserPanel::createPage);
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserPanel::entryOpened(const QUrl &page)
{
    createPage();
    m_bar->entryOpened(page);
}

void BrowserPanel::addSignOutCommand(QMenu *menu, QStatusBar *statusBar)
{
    menu->addSeparator();
    auto *signOut = named(new QAction(tr("Выйти со всех сайтов"), this), u"actSignOutEverywhere"_s);
    signOut->setStatusTip(tr("Удалить куки всех сайтов: на сайты каталогов придётся войти заново"));
    menu->addAction(signOut);
    connect(signOut, &QAction::triggered, this, [statusBar] {
        sharedBrowserProfile()->cookieStore()->deleteAllCookies();
        statusBar->showMessage(tr("Куки всех сайтов удалены: на сайты каталогов придётся войти заново."), 10000);
    });
}

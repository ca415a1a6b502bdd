// The window's form: its controls and actions, their names, texts and placement.

#include "window/uMain.h"

#include "ErrorReporter.h"
#include "browser/BrowserPanel.h"
#include "catalogue/AgregatorListPanel.h"
#include "catalogue/ProfileGroup.h"
#include "startup/AppIcon.h"
#include "viewer/HtmlViewerTab.h"
#include "widgets/Named.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

// Makes the widgets that createActions depends on: it dereferences btnSave, btnFill and
// m_listPanel and scopes shortcuts to tsMain, so it can only run after this.
void TfrmMain::setupUi()
{
    setObjectName(u"frmMain"_s);
    // "[*]" is where the title shows unsaved profile edits.
    setWindowTitle(tr("Добавление RSS-фида блога в RSS-агрегаторы[*]"));
    setWindowIcon(AppIcon::icon());
    QFont windowFont = font();
    // Qt tries the families in order, so the previous family is used when neither named one is
    // installed.
    windowFont.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, windowFont.family()});
    windowFont.setPixelSize(11);
    setFont(windowFont);

    N1 = named(new QAction(tr("О программе"), this), u"N1"_s);
    menuBar()->addAction(N1);
    connect(N1, &QAction::triggered, this, ErrorReporter::guarded(this, &TfrmMain::N1Click));

    PageControl = named(new QTabWidget(this), u"PageControl"_s);
    tsMain = createMainTab();
    tsHTMLViewer = new HtmlViewerTab(m_document);
    PageControl->addTab(tsMain, tr("Добавление RSS"));
    PageControl->addTab(tsHTMLViewer, tr("HTML Form Viewer"));
    setCentralWidget(PageControl);
    setStatusBar(named(new QStatusBar, u"StatusBar"_s));

    // The outer size is 911 x 723 with a usual window frame around this client area.
    resize(895, 685);
    // Without a screen the window keeps its default position. On an available area of 1920 x 1040
    // at the origin, an 895 x 685 frame moves to 512, 177.
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

// The widgets are made without parents: the layouts and the splitter adopt them, and the tab
// itself gets its parent from addTab in setupUi.
QWidget *TfrmMain::createMainTab()
{
    auto *tab = named(new QWidget, u"tsMain"_s);
    m_profileGroup = new ProfileGroup(m_document);

    auto *buttonPanel = named(new QWidget, u"Panel2"_s);
    buttonPanel->setFixedHeight(32);
    btnSave = named(new QPushButton(tr("Сохранить данные об RSS")), u"btnSave"_s);
    btnFill = named(new QPushButton(tr("Заполнить форму")), u"btnFill"_s);
    auto *buttons = new QHBoxLayout(buttonPanel);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnFill);

    m_listPanel = new AgregatorListPanel(m_document);

    m_browserPanel = new BrowserPanel;
    WebBrowser = m_browserPanel->view();
    cxSplitter1 = named(new QSplitter(Qt::Horizontal), u"cxSplitter1"_s);
    cxSplitter1->setHandleWidth(8);
    cxSplitter1->setChildrenCollapsible(false);
    cxSplitter1->addWidget(m_listPanel);
    cxSplitter1->addWidget(m_browserPanel);
    // The list keeps factor 0, so width gained by enlarging the window goes to the browser.
    cxSplitter1->setStretchFactor(1, 1);
    // 209 + 8 for the handle + 670 makes 887, the client width of 895 less the layout's two side
    // margins of 4.
    cxSplitter1->setSizes({209, 670});

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(m_profileGroup);
    layout->addWidget(buttonPanel);
    layout->addWidget(cxSplitter1, 1);
    return tab;
}

QMenu *TfrmMain::catalogueMenu()
{
    // Made on first use, so the menu bar shows it only once some command lives in it.
    if (!m_catalogueMenu) {
        m_catalogueMenu = named(new QMenu(tr("Каталог"), this), u"mnuCatalogue"_s);
        // Keeps N1 last in the bar. N1 must exist by now: given null, Qt would append the menu
        // instead.
        menuBar()->insertMenu(N1, m_catalogueMenu);
    }
    return m_catalogueMenu;
}

void TfrmMain::createActions()
{
    const auto action = [this](const QString &name, void (TfrmMain::*handler)()) {
        auto *a = named(new QAction(this), name);
        connect(a, &QAction::triggered, this, ErrorReporter::guarded(this, handler));
        return a;
    };
    actINILoad = action(u"actINILoad"_s, &TfrmMain::actINILoadExecute);
    actShowURLs = action(u"actShowURLs"_s, &TfrmMain::actShowURLsExecute);
    actGoToSite = action(u"actGoToSite"_s, &TfrmMain::actGoToSiteExecute);
    actFillForm = action(u"actFillForm"_s, &TfrmMain::actFillFormExecute);
    actINISave = action(u"actINISave"_s, &TfrmMain::actINISaveExecute);
    actRefresh = action(u"actRefresh"_s, &TfrmMain::btnRefreshClick);
    // The buttons trigger the actions rather than call the handlers, so click and shortcut share
    // one guarded path and a disabled action ignores both.
    connect(btnSave, &QPushButton::clicked, actINISave, &QAction::trigger);
    connect(btnFill, &QPushButton::clicked, actFillForm, &QAction::trigger);

    // Saving works from either tab; refreshing and filling belong to the catalogue's tab.
    const auto shortcut = [](QAction *a, QWidget *scope, const QList<QKeySequence> &keys, QPushButton *button) {
        a->setShortcuts(keys);
        scope->addAction(a);
        // A widget without a parent counts as a window, so tsMain must already sit in PageControl
        // here, or its shortcuts would get the window-wide context.
        if (scope->isWindow())
            a->setShortcutContext(Qt::WindowShortcut);
        else
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        button->setToolTip(u"%1 (%2)"_s.arg(button->text(), keys.first().toString(QKeySequence::NativeText)));
    };
    shortcut(actINISave, this, {QKeySequence(Qt::CTRL | Qt::Key_S)}, btnSave);
    // Found by object name: the panel's button must keep the name btnRefresh, since the lambda
    // dereferences the pointer.
    shortcut(actRefresh, tsMain, {QKeySequence(Qt::Key_F5)}, m_listPanel->findChild<QPushButton *>(u"btnRefresh"_s));
    // Qt has separate key codes for the main Return key and the keypad's Enter, so both are bound;
    // the tooltip shows only the first.
    shortcut(actFillForm, tsMain, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             btnFill);
}

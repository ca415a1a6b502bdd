// The window's form: its controls and actions, their names, texts and placement.

#include "uMain.h"

#include "AgregatorListModel.h"
#include "AppIcon.h"
#include "BrowserBar.h"
#include "BrowserProfile.h"
#include "ErrorReporter.h"
#include "Glyphs.h"
#include "ListSearch.h"
#include "Named.h"
#include "WebPage.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// A one-line edit whose initial text is its own name, as the window's designer left it.
QLineEdit *profileEdit(const QString &name)
{
    // The object name is more than a label: SpeedButton1Click() finds the edit to copy from by it.
    return named(new QLineEdit(name), name);
}

// The texts used here carry no shortcut letter, but the buddy link still lets assistive tools
// announce the edit by its label.
QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QWebEngineView *browser(const QString &name, QWidget *parent)
{
    auto *view = named(new QWebEngineView(parent), name);
    // setPage() leaves ownership with the page's parent, so the page is made a child of the view
    // and is deleted with it. It has to be a WebPage, because createTracking() casts WebBrowser's
    // page to that type.
    view->setPage(new WebPage(sharedBrowserProfile(), view));
    return view;
}

} // namespace

void TfrmMain::setupUi()
{
    setObjectName(u"frmMain"_s);
    // "[*]" is where the title shows unsaved profile edits.
    setWindowTitle(u"Добавление RSS-фида блога в RSS-агрегаторы[*]"_s);
    setWindowIcon(AppIcon::icon());
    QFont windowFont = font();
    // Families are tried in order. The last is the font already in use, which remains where
    // neither of the first two is installed. The size is in pixels, like the fixed heights of the
    // panels.
    windowFont.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, windowFont.family()});
    windowFont.setPixelSize(11);
    setFont(windowFont);

    // Made before any call of catalogueMenu(), which inserts its menu in front of this action and
    // so keeps it at the end of the bar.
    N1 = named(new QAction(u"О программе"_s, this), u"N1"_s);
    menuBar()->addAction(N1);
    connect(N1, &QAction::triggered, this, ErrorReporter::guarded(this, &TfrmMain::N1Click));

    PageControl = named(new QTabWidget(this), u"PageControl"_s);
    tsMain = createMainTab();
    tsHTMLViewer = createHtmlViewerTab();
    PageControl->addTab(tsMain, u"Добавление RSS"_s);
    PageControl->addTab(tsHTMLViewer, u"HTML Form Viewer"_s);
    setCentralWidget(PageControl);
    setStatusBar(named(new QStatusBar, u"StatusBar"_s));

    // The outer size is 911 x 723 with a usual window frame around this client area.
    resize(895, 685);
    if (const QScreen *s = screen()) {
        // Centres the frame, not the client area, within the part of the screen that task bars
        // leave free. A frame of 911 x 723 on a free area of 1920 x 1040 at the origin lands at
        // 504, 158. The constructor restores the remembered layout later, so this is the position
        // to start from.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

QWidget *TfrmMain::createMainTab()
{
    // Has no parent yet: addTab() in setupUi() takes it over, and the groups and panels come to
    // belong to it through the layouts.
    auto *tab = named(new QWidget, u"tsMain"_s);

    auto *profileGroup = named(new QGroupBox(u"Информация об RSS"_s), u"GroupBox1"_s);
    profileGroup->setFixedHeight(145);
    edtURL = profileEdit(u"edtURL"_s);
    edtTitle = profileEdit(u"edtTitle"_s);
    edtRSSURL = profileEdit(u"edtRSSURL"_s);
    edtEmail = profileEdit(u"edtEmail"_s);
    edtKeys = profileEdit(u"edtKeys"_s);
    edtDSC = profileEdit(u"edtDSC"_s);
    edtEmail->setFixedWidth(200);

    const auto copyButton = [this](const QString &name, int tag, const QString &field) {
        auto *button = named(new QToolButton, name);
        button->setIcon(Glyphs::copy());
        button->setAutoRaise(true);
        button->setProperty("tag", tag);
        const QString tip = u"Копировать в буфер обмена: "_s + field;
        button->setToolTip(tip);
        // The button shows just an icon, so the tip also gives screen readers a name for it.
        button->setAccessibleName(tip);
        connect(button, &QToolButton::clicked, this, ErrorReporter::guarded(this, &TfrmMain::SpeedButton1Click));
        return button;
    };
    // The tags are what SpeedButton1Click() passes to ClipboardCopy::editNameForTag(), so they
    // have to agree with that function. They follow the order of the fields and not the button
    // numbers, which is why SpeedButton6 has tag 2.
    SpeedButton1 = copyButton(u"SpeedButton1"_s, 0, u"адрес блога"_s);
    SpeedButton2 = copyButton(u"SpeedButton2"_s, 1, u"название блога"_s);
    SpeedButton6 = copyButton(u"SpeedButton6"_s, 2, u"адрес RSS-фида"_s);
    SpeedButton3 = copyButton(u"SpeedButton3"_s, 3, u"e-mail"_s);
    SpeedButton4 = copyButton(u"SpeedButton4"_s, 4, u"ключевые слова"_s);
    SpeedButton5 = copyButton(u"SpeedButton5"_s, 5, u"описание"_s);

    // Columns: label, edit, feed-row copy button, e-mail label, e-mail edit, copy button at the right edge.
    auto *grid = new QGridLayout(profileGroup);
    grid->setVerticalSpacing(2);
    // Column 1 gets the spare width. In the feed row that lets edtRSSURL grow while edtEmail keeps
    // its fixed 200 pixels.
    grid->setColumnStretch(1, 1);
    // The edit spans columns 1 to 4, which lines its right edge up with edtEmail in column 4 and
    // leaves column 5 to the copy buttons.
    const auto addRow = [grid](int row, const QString &label, QLineEdit *edit, QToolButton *button) {
        grid->addWidget(buddyLabel(label, edit), row, 0);
        grid->addWidget(edit, row, 1, 1, 4);
        grid->addWidget(button, row, 5);
    };
    addRow(0, u"Адрес блога:"_s, edtURL, SpeedButton1);
    addRow(1, u"Название блога:"_s, edtTitle, SpeedButton2);
    grid->addWidget(buddyLabel(u"Адрес RSS-фида:"_s, edtRSSURL), 2, 0);
    grid->addWidget(edtRSSURL, 2, 1);
    grid->addWidget(SpeedButton6, 2, 2);
    grid->addWidget(buddyLabel(u"E-mail:"_s, edtEmail), 2, 3, Qt::AlignRight);
    grid->addWidget(edtEmail, 2, 4);
    grid->addWidget(SpeedButton3, 2, 5);
    addRow(3, u"Ключевые слова (через запятую):"_s, edtKeys, SpeedButton4);
    addRow(4, u"Описание:"_s, edtDSC, SpeedButton5);

    auto *buttonPanel = named(new QWidget, u"Panel2"_s);
    buttonPanel->setFixedHeight(32);
    // Neither this button nor btnFill gets a handler here. createActions() ties them to actINISave
    // and actFillForm, the same actions the shortcuts trigger.
    btnSave = named(new QPushButton(u"Сохранить данные об RSS"_s), u"btnSave"_s);
    btnFill = named(new QPushButton(u"Заполнить форму"_s), u"btnFill"_s);
    auto *buttons = new QHBoxLayout(buttonPanel);
    buttons->setContentsMargins(4, 2, 4, 2);
    buttons->addWidget(btnSave);
    buttons->addStretch();
    buttons->addWidget(btnFill);

    auto *listGroup = named(new QGroupBox(u"RSS-агрегаторы"_s), u"GroupBox2"_s);
    btnRefresh = named(new QPushButton(u"Обновить список из INI"_s), u"btnRefresh"_s);
    gRSS = named(new QTreeView, u"gRSS"_s);
    // The window is the parent because setModel() does not take ownership of a model.
    vRSS = named(new AgregatorListModel(this), u"vRSS"_s);
    gRSS->setModel(vRSS);
    gRSS->setHeaderHidden(true);
    gRSS->setRootIsDecorated(false);
    gRSS->setUniformRowHeights(true);
    gRSS->setSortingEnabled(false);
    gRSS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gRSS->setSelectionBehavior(QAbstractItemView::SelectRows);
    gRSS->setSelectionMode(QAbstractItemView::SingleSelection);
    gRSS->header()->setStretchLastSection(true);
    gRSS->setAccessibleName(u"RSS-агрегаторы"_s);
    // The focused row stays marked while another control has the focus.
    QPalette listPalette = gRSS->palette();
    // Both roles are copied together, since the text colour has to stay readable on the highlight
    // it is paired with.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        listPalette.setColor(QPalette::Inactive, role, listPalette.color(QPalette::Active, role));
    gRSS->setPalette(listPalette);
    // A double click, or Enter, or whatever opens an item on this platform.
    connect(gRSS, &QTreeView::activated, this,
            [this](const QModelIndex &index) { ErrorReporter::guard([this, &index] { vRSSCellDblClick(index); }); });
    edtSearch = named(new QLineEdit, u"edtSearch"_s);
    m_listSearch = new ListSearch(edtSearch, gRSS, this);
    // A lambda, because actGoToSite is still null here: createActions() runs after this. The
    // pointer is read when the signal arrives.
    connect(m_listSearch, &ListSearch::openRequested, this, [this] { actGoToSite->trigger(); });
    connect(btnRefresh, &QPushButton::clicked, this, ErrorReporter::guarded(this, &TfrmMain::btnRefreshClick));
    auto *listLayout = new QVBoxLayout(listGroup);
    listLayout->addWidget(btnRefresh);
    listLayout->addWidget(edtSearch);
    listLayout->addWidget(gRSS);

    WebBrowser = browser(u"WebBrowser"_s, tab);
    WebBrowser->setAccessibleName(u"Страница агрегатора"_s);
    cxSplitter1 = named(new QSplitter(Qt::Horizontal), u"cxSplitter1"_s);
    cxSplitter1->setHandleWidth(8);
    // Dragging the handle stops at a pane's minimum size, so neither the list nor the browser can
    // be folded away.
    cxSplitter1->setChildrenCollapsible(false);
    auto *browserPanel = named(new QWidget, u"pnlBrowser"_s);
    m_browserBar = new BrowserBar(WebBrowser, browserPanel);
    auto *browserLayout = new QVBoxLayout(browserPanel);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    browserLayout->setSpacing(2);
    browserLayout->addWidget(m_browserBar);
    browserLayout->addWidget(WebBrowser, 1);
    cxSplitter1->addWidget(listGroup);
    cxSplitter1->addWidget(browserPanel);
    // The list has no stretch factor, so when the window is resized the browser pane takes the
    // change and the list keeps its width.
    cxSplitter1->setStretchFactor(1, 1);
    // The widths add up to 879: the client width of 895 less two margins of 4 and the handle of 8.
    // The splitter treats them as proportions when the width it really gets differs, for instance
    // by the frame of the tab widget.
    cxSplitter1->setSizes({209, 670});

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(profileGroup);
    layout->addWidget(buttonPanel);
    // The two panels above have fixed heights, so the splitter receives the remaining height.
    layout->addWidget(cxSplitter1, 1);
    return tab;
}

QWidget *TfrmMain::createHtmlViewerTab()
{
    auto *tab = named(new QWidget, u"tsHTMLViewer"_s);

    auto *addressPanel = named(new QWidget, u"Panel3"_s);
    addressPanel->setFixedHeight(36);
    edtURLHTML = named(new QLineEdit(u"edtURLHTML"_s), u"edtURLHTML"_s);
    edtURLHTML->setAccessibleName(u"Адрес страницы"_s);
    btnLoadHTML = named(new QPushButton(u"Загрузить"_s), u"btnLoadHTML"_s);
    connect(btnLoadHTML, &QPushButton::clicked, this, ErrorReporter::guarded(this, &TfrmMain::btnLoadHTMLClick));
    auto *addressLayout = new QHBoxLayout(addressPanel);
    addressLayout->setContentsMargins(4, 4, 4, 4);
    addressLayout->addWidget(edtURLHTML, 1);
    addressLayout->addWidget(btnLoadHTML);

    WB_HTML = browser(u"WB_HTML"_s, tab);
    WB_HTML->setAccessibleName(u"Просматриваемая страница"_s);

    auto *fieldsPanel = named(new QWidget, u"Panel4"_s);
    fieldsPanel->setFixedHeight(209);
    auto *fieldsGroup = named(new QGroupBox(u"Поля формы"_s), u"GroupBox3"_s);
    auto *form = new QFormLayout(fieldsGroup);
    form->setVerticalSpacing(2);
    // Set explicitly because the default policy depends on the platform style, and on some the
    // edits would stay at their preferred width.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto field = [form](const QString &name, const QString &label) {
        auto *edit = named(new QLineEdit, name);
        edit->setMinimumWidth(220);
        form->addRow(buddyLabel(label, edit), edit);
        return edit;
    };
    // The constructor hands Edit1 to Edit8 to InspectorEdits in this order, so an edit's meaning
    // rests on its position as well as its label. It is also the order of the keys CatalogueEditor
    // writes, from url to key_delimiter. Swapping two edits here without the constructor's list
    // would put values under the wrong label.
    Edit1 = field(u"Edit1"_s, u"Ссылка на страницу с формой для добавления"_s);
    Edit2 = field(u"Edit2"_s, u"Поле \"URL сайта\""_s);
    Edit3 = field(u"Edit3"_s, u"Поле \"URL RSS\""_s);
    Edit4 = field(u"Edit4"_s, u"Поле \"Название сайта/RSS\""_s);
    Edit5 = field(u"Edit5"_s, u"Поле \"Описание RSS\""_s);
    Edit6 = field(u"Edit6"_s, u"Поле \"Ключевые слова\""_s);
    Edit7 = field(u"Edit7"_s, u"Поле \"Email\""_s);
    Edit8 = field(u"Edit8"_s, u"Разделитель м/у кл. словами"_s);

    btnGenerate = named(new QPushButton(u"Сформировать код"_s), u"btnGenerate"_s);
    connect(btnGenerate, &QPushButton::clicked, this, ErrorReporter::guarded(this, &TfrmMain::btnGenerateClick));
    Memo1 = named(new QPlainTextEdit, u"Memo1"_s);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(u"Код раздела для INI"_s);
    // By default Tab would type a tab character into the code, and the keyboard focus could not
    // leave the box that way.
    Memo1->setTabChangesFocus(true);

    btnGuessFields = named(new QPushButton(u"Подобрать поля"_s), u"btnGuessFields"_s);
    btnGuessFields->setToolTip(u"Заполнить пустые поля самыми вероятными полями формы на странице"_s);
    connect(btnGuessFields, &QPushButton::clicked, this, ErrorReporter::guarded(this, &TfrmMain::btnGuessFieldsClick));
    btnAddToCatalogue = named(new QPushButton(u"Добавить в каталог"_s), u"btnAddToCatalogue"_s);
    btnAddToCatalogue->setToolTip(u"Записать раздел в Tarvelo.ini и показать его в списке агрегаторов"_s);
    connect(btnAddToCatalogue, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &TfrmMain::btnAddToCatalogueClick));
    // The stretches at both ends keep the three buttons together in the middle of the panel's
    // height.
    auto *inspectorButtons = new QVBoxLayout;
    inspectorButtons->addStretch();
    inspectorButtons->addWidget(btnGuessFields);
    inspectorButtons->addWidget(btnGenerate);
    inspectorButtons->addWidget(btnAddToCatalogue);
    inspectorButtons->addStretch();

    auto *fieldsLayout = new QHBoxLayout(fieldsPanel);
    fieldsLayout->setContentsMargins(4, 0, 4, 4);
    fieldsLayout->addWidget(fieldsGroup);
    fieldsLayout->addLayout(inspectorButtons);
    fieldsLayout->addWidget(Memo1, 1);

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(addressPanel);
    layout->addWidget(WB_HTML, 1);
    layout->addWidget(fieldsPanel);
    return tab;
}

QMenu *TfrmMain::catalogueMenu()
{
    // Made on first use, so the menu bar shows it only once some command lives in it.
    if (!m_catalogueMenu) {
        m_catalogueMenu = named(new QMenu(u"Каталог"_s, this), u"mnuCatalogue"_s);
        // Relies on N1, so setupUi() has to run before the first call.
        menuBar()->insertMenu(N1, m_catalogueMenu);
    }
    return m_catalogueMenu;
}

// Comes after setupUi(), as it connects to the buttons and attaches shortcuts to tsMain. Each
// action is the common point of a command: buttons, shortcuts and trigger() calls in the code end
// in the same guarded handler.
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
    // Serves the F5 key. btnRefresh is already connected to the same handler in createMainTab(),
    // so connecting it to this action as well would reload twice per click.
    actRefresh = action(u"actRefresh"_s, &TfrmMain::btnRefreshClick);
    connect(btnSave, &QPushButton::clicked, actINISave, &QAction::trigger);
    connect(btnFill, &QPushButton::clicked, actFillForm, &QAction::trigger);

    // Saving works from either tab; refreshing and filling belong to the catalogue's tab.
    const auto shortcut = [](QAction *a, QWidget *scope, const QList<QKeySequence> &keys, QPushButton *button) {
        a->setShortcuts(keys);
        // These actions sit in no menu or toolbar, and a shortcut works only for an action that
        // has been added to some widget.
        scope->addAction(a);
        // The window itself passes this test, so Ctrl+S works wherever the focus is inside it.
        // tsMain does not, so F5 needs the focus on that tab or one of its children. This relies
        // on tsMain already being in PageControl, because a widget without a parent counts as a
        // window.
        if (scope->isWindow())
            a->setShortcutContext(Qt::WindowShortcut);
        else
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        button->setToolTip(u"%1 (%2)"_s.arg(button->text(), keys.first().toString(QKeySequence::NativeText)));
    };
    shortcut(actINISave, this, {QKeySequence(Qt::CTRL | Qt::Key_S)}, btnSave);
    shortcut(actRefresh, tsMain, {QKeySequence(Qt::Key_F5)}, btnRefresh);
    // Qt tells Return on the main keyboard from Enter on the keypad, so both are listed. The
    // tooltip names only the first.
    shortcut(actFillForm, tsMain, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             btnFill);
}

/*
 * Builds the viewer tab and routes data between the address line, the page view, the field edits
 * and the code box. The panels are made in the constructor, while the browser view and the helpers
 * that need its page are made by the first call of view(), so code that uses those helpers calls
 * view() first. Loading goes through FieldAnnotator and comes back in onAnnotated(), which resets
 * the edits. Picks and guesses reach the edits through the shared FieldPickTarget, and adding to
 * the catalogue reads the code box and ends in a signal.
 */
#include "viewer/HtmlViewerTab.h"

#include "ErrorReporter.h"
#include "FieldAnnotator.h"
#include "FieldPicker.h"
#include "PageAddress.h"
#include "PlainText.h"
#include "SectionGenerator.h"
#include "SettingsDocument.h"
#include "catalogue/CatalogueCommands.h"
#include "viewer/FieldPickTarget.h"
#include "viewer/GuessFieldsCommand.h"
#include "viewer/InspectorEdits.h"
#include "widgets/FormWidgets.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

using namespace Qt::StringLiterals;
using FormWidgets::buddyLabel;

HtmlViewerTab::HtmlViewerTab(const SettingsDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    setObjectName(u"tsHTMLViewer"_s);
    QWidget *addressPanel = createAddressPanel();
    QWidget *fieldsPanel = createFieldsPanel();
    // Needs m_inspectorEdits, which createFieldsPanel() makes, so the panels have to be built
    // before this.
    m_pickTarget = new FieldPickTarget(m_inspectorEdits->fieldEdits(), this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(addressPanel);
    // Holds layout index 1 for the browser view, so that the fields panel sits at the bottom until
    // view() swaps the stretch out.
    m_layout->addStretch(1);
    m_layout->addWidget(fieldsPanel);
}

QWebEngineView *HtmlViewerTab::view()
{
    // Later calls return the same view; the helpers and connections below are therefore made once.
    if (WB_HTML)
        return WB_HTML;
    // Made now, the view would come last in the window's focus chain; it goes first in the tab's, where it
    // was when it was made with the tab.
    QWidget *before = edtURLHTML->previousInFocusChain();
    WB_HTML = FormWidgets::browserView(u"WB_HTML"_s, this);
    WB_HTML->setAccessibleName(tr("Просматриваемая страница"));
    // Places the view right after the widget that preceded the address line, so Tab reaches the
    // page just before edtURLHTML. The predecessor has to be read before the view is created,
    // since a new child joins the focus chain itself.
    setTabOrder(before, WB_HTML);
    // takeAt() hands ownership of the layout item to the caller, so the stretch must be deleted
    // here. The view then takes the same index with the same stretch factor of 1; adding or
    // removing a widget above it in the constructor would shift this index.
    delete m_layout->takeAt(1);
    m_layout->insertWidget(1, WB_HTML, 1);

    m_fieldAnnotator = new FieldAnnotator(WB_HTML->page(), this);
    connect(m_fieldAnnotator, &FieldAnnotator::annotated, this, &HtmlViewerTab::onAnnotated);
    m_fieldPicker = new FieldPicker(WB_HTML->page(), this);
    connect(m_fieldPicker, &FieldPicker::picked, this, [this](const QString &name) {
        m_pickTarget->take(name);
        // What was picked, which a page may have renamed since the hover label was read.
        Q_EMIT message(tr("Выбрано поле: %1").arg(PlainText::elided(name)));
    });
    connect(m_fieldPicker, &FieldPicker::refused, this, &HtmlViewerTab::message);
    // toggled fires only on a change, so the button's present state is passed on by hand; the
    // author may have switched it before the view existed.
    m_fieldPicker->setEnabled(btnPickFields->isChecked());
    m_fieldAnnotator->setLabelsShown(btnPickFields->isChecked());
    connect(btnPickFields, &QPushButton::toggled, m_fieldPicker, &FieldPicker::setEnabled);
    // The labels are there to be picked; left in the fields, they would go out with what the author types.
    connect(btnPickFields, &QPushButton::toggled, m_fieldAnnotator, &FieldAnnotator::setLabelsShown);
    // Shares m_pickTarget with the picker, so guessed and picked names go into the same group of
    // edits.
    m_guessFields = new GuessFieldsCommand(WB_HTML->page(), m_pickTarget, this);
    connect(m_guessFields, &GuessFieldsCommand::message, this, &HtmlViewerTab::message);
    return WB_HTML;
}

void HtmlViewerTab::showEvent(QShowEvent *event)
{
    // Covers the case where the tab is shown before anything has asked for the page.
    view();
    QWidget::showEvent(event);
}

// Defined here, where InspectorEdits is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
HtmlViewerTab::~HtmlViewerTab() = default;

QWidget *HtmlViewerTab::createAddressPanel()
{
    auto *panel = named(new QWidget, u"Panel3"_s);
    panel->setFixedHeight(36);
    edtURLHTML = named(new QLineEdit(u"edtURLHTML"_s), u"edtURLHTML"_s);
    edtURLHTML->setAccessibleName(tr("Адрес страницы"));
    btnLoadHTML = named(new QPushButton(tr("Загрузить")), u"btnLoadHTML"_s);
    connect(btnLoadHTML, &QPushButton::clicked, this, ErrorReporter::guarded(this, &HtmlViewerTab::btnLoadHTMLClick));
    // Enter goes through the button, so both ways of loading run the same guarded handler.
    connect(edtURLHTML, &QLineEdit::returnPressed, btnLoadHTML, &QPushButton::click);
    // Off, the page works as in a browser (log in, a form's next step); on, a click on a field picks it.
    btnPickFields = named(new QPushButton(tr("&Выбор полей")), u"btnPickFields"_s);
    // The underlined В sits on the D key: a shortcut by key works on a Latin layout too, and on a Cyrillic
    // one, where Qt also tries the Latin key of the key pressed. The mnemonic would match by letter only,
    // and beside this shortcut it would make the key ambiguous.
    btnPickFields->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    btnPickFields->setCheckable(true);
    // Set before anything is connected to toggled; view() reads the state with isChecked() when it
    // makes the picker.
    btnPickFields->setChecked(true);
    btnPickFields->setToolTip(tr("Щелчок по полю страницы записывает его имя в поле ниже. Выключите, чтобы "
                                 "пользоваться страницей: войти на сайт, перейти к следующему шагу формы"));
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(edtURLHTML, 1);
    layout->addWidget(btnLoadHTML);
    layout->addWidget(btnPickFields);
    return panel;
}

QWidget *HtmlViewerTab::createFieldsPanel()
{
    auto *panel = named(new QWidget, u"Panel4"_s);
    panel->setFixedHeight(276);
    auto *fieldsGroup = named(new QGroupBox(tr("Поля формы")), u"GroupBox3"_s);
    auto *form = new QFormLayout(fieldsGroup);
    form->setVerticalSpacing(2);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // One edit per key of the entry; on screen the name stands under the page's address, and the category
    // field with the other fields, after the e-mail one.
    const struct
    {
        QString objectName;
        CatalogueRole role;
        QString label;
    } rows[] = {
        {u"Edit1"_s, CatalogueRole::PageUrl, tr("Ссылка на страницу с формой для добавления")},
        {u"edtCatalogueName"_s, CatalogueRole::Name, tr("Название каталога")},
        {u"Edit2"_s, CatalogueRole::BlogUrl, tr("Поле \"URL сайта\"")},
        {u"Edit3"_s, CatalogueRole::FeedUrl, tr("Поле \"URL RSS\"")},
        {u"Edit4"_s, CatalogueRole::Title, tr("Поле \"Название сайта/RSS\"")},
        {u"Edit5"_s, CatalogueRole::Description, tr("Поле \"Описание RSS\"")},
        {u"Edit6"_s, CatalogueRole::Keywords, tr("Поле \"Ключевые слова\"")},
        {u"Edit7"_s, CatalogueRole::Email, tr("Поле \"Email\"")},
        {u"Edit9"_s, CatalogueRole::Category, tr("Поле категории")},
        {u"Edit8"_s, CatalogueRole::KeyDelimiter, tr("Разделитель м/у кл. словами")},
        {u"Edit10"_s, CatalogueRole::ListingUrl, tr("Страница с публикациями")},
    };
    InspectorEdits::Edits edits;
    // Each row makes both the form line and the role-to-edit pair, so the table order is the
    // screen order, while lookups go by role. A new catalogue key needs a row here, or the
    // assertion in the InspectorEdits constructor fails.
    for (const auto &row : rows) {
        auto *edit = named(new QLineEdit, row.objectName);
        edit->setMinimumWidth(220);
        form->addRow(buddyLabel(row.label, edit), edit);
        edits.append({row.role, edit});
    }
    btnGenerate = named(new QPushButton(tr("Сформировать код")), u"btnGenerate"_s);
    connect(btnGenerate, &QPushButton::clicked, this, ErrorReporter::guarded(this, &HtmlViewerTab::btnGenerateClick));
    Memo1 = named(new QPlainTextEdit, u"Memo1"_s);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(tr("Код раздела для INI"));
    // Tab leaves the box instead of typing a tab character, which keeps the keyboard path through
    // the panel open.
    Memo1->setTabChangesFocus(true);
    // Takes over the list, so `edits` must not be read below; edits are looked up through
    // m_inspectorEdits from here on. Memo1 has to exist by now.
    m_inspectorEdits = std::make_unique<InspectorEdits>(std::move(edits), Memo1);
    edtCatalogueName = m_inspectorEdits->edit(CatalogueRole::Name);
    m_inspectorEdits->edit(CatalogueRole::ListingUrl)
        ->setToolTip(tr("Страница каталога со списком лент (раздел или поиск); {url}, {rss} и {title} "
                        "заменяются адресом блога, адресом ленты и названием"));

    btnGuessFields = named(new QPushButton(tr("Подобрать поля")), u"btnGuessFields"_s);
    btnGuessFields->setToolTip(tr("Заполнить пустые поля самыми вероятными полями формы на странице"));
    connect(btnGuessFields, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &HtmlViewerTab::btnGuessFieldsClick));
    btnAddToCatalogue = named(new QPushButton(tr("Добавить в каталог")), u"btnAddToCatalogue"_s);
    btnAddToCatalogue->setToolTip(tr("Записать раздел в Tarvelo.ini и показать его в списке агрегаторов"));
    connect(btnAddToCatalogue, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &HtmlViewerTab::btnAddToCatalogueClick));
    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnGuessFields);
    buttons->addWidget(btnGenerate);
    buttons->addWidget(btnAddToCatalogue);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(fieldsGroup);
    layout->addLayout(buttons);
    layout->addWidget(Memo1, 1);
    return panel;
}

void HtmlViewerTab::ClearFormFields()
{
    m_inspectorEdits->clear();
}

void HtmlViewerTab::clearAddress()
{
    edtURLHTML->clear();
}

void HtmlViewerTab::btnLoadHTMLClick()
{
    const QString address = edtURLHTML->text();
    const QUrl page = PageAddress::resolve(address, m_document.folder());
    // A blank address gives no message. The notice does not end the method: load() still receives
    // the typed text together with the unresolved URL.
    if (!page.isValid() && !address.trimmed().isEmpty())
        Q_EMIT message(tr("Адрес «%1» не открыть: нужен адрес страницы (http, https) или файла").arg(address));
    // Creates m_fieldAnnotator if the tab has not needed its page yet.
    view();
    m_fieldAnnotator->load(address, page);
}

void HtmlViewerTab::openEntry(const TRSSAgregator &entry, const QUrl &page)
{
    // The fields are shown at once, but onAnnotated() will clear them when the page is ready.
    // m_openedEntry keeps a copy to restore from, so it must be set before load() starts.
    edtURLHTML->setText(entry.url);
    m_inspectorEdits->show(entry);
    m_openedEntry = entry;
    view();
    m_fieldAnnotator->load(entry.url, page);
}

void HtmlViewerTab::onAnnotated(const QString &address)
{
    // Clearing comes first, so fields of the previous page do not survive into this one; the
    // address and any opened entry are then written over the blank edits.
    ClearFormFields();
    m_inspectorEdits->edit(CatalogueRole::PageUrl)->setText(address);
    // The entry returns only for its own address. If entry A was opened but page B is announced,
    // the edits keep just B's address, and A is forgotten below so that it cannot reappear on a
    // later load.
    if (m_openedEntry && m_openedEntry->url == address)
        m_inspectorEdits->show(*m_openedEntry);
    m_openedEntry.reset();
    // Comes last because offerName() fills only an empty name: a restored entry keeps its own
    // name, and the page title serves the rest.
    m_inspectorEdits->offerName(m_fieldAnnotator->pageTitle());
}

void HtmlViewerTab::btnGenerateClick()
{
    m_inspectorEdits->generate();
}

void HtmlViewerTab::btnGuessFieldsClick()
{
    // m_guessFields is null until the view exists.
    view();
    m_guessFields->run(m_inspectorEdits->fieldNames());
}

void HtmlViewerTab::btnAddToCatalogueClick()
{
    // Runs before the code box is read, because it may regenerate the text there; false means the
    // author cancelled, and nothing is sent.
    if (!m_inspectorEdits->settleCodeForAdd(this))
        return;
    // The entry is parsed from the code box, not taken from the edits, so changes typed into the
    // code are what gets added.
    std::optional<TRSSAgregator> entry = CatalogueCommands::entryFromSection(Memo1->toPlainText());
    // A section without a name borrows the one in the name edit; a name in the section wins.
    if (entry && entry->name.isEmpty())
        entry->name = edtCatalogueName->text();
    if (!entry) {
        MessageBox::showWarning(this, tr("В поле кода нет раздела для добавления: нажмите «Сформировать код»"));
        return;
    }
    Q_EMIT addToCatalogueRequested(*entry);
}

/*
 * Runs the main window: it joins the profile edits, the catalogue list and the two web views to
 * the helpers that work on them, and turns each command into calls on those helpers. Settings flow
 * from the INI file through actINILoad into the edits and m_agregatorList, and from there through
 * actShowURLs into the list model, so loading has to come before showing. In the other direction
 * the focused row gives a url, the url gives an entry, and the entry is opened, filled, inspected
 * or removed. Failed loads and saves are thrown as TarveloError, and the handlers are entered
 * through ErrorReporter.
 */
#include "uMain.h"

#include "AgregatorListMenu.h"
#include "AgregatorListModel.h"
#include "BrowserBar.h"
#include "CatalogueCommands.h"
#include "ClipboardCopy.h"
#include "ErrorReporter.h"
#include "FieldAnnotator.h"
#include "FieldPickTarget.h"
#include "FieldPicker.h"
#include "FillCommands.h"
#include "FillStatusPresenter.h"
#include "FocusFrameStyle.h"
#include "IniFile.h"
#include "InspectorEdits.h"
#include "MappingGuess.h"
#include "MessageBox.h"
#include "PageWatchdog.h"
#include "PlainText.h"
#include "SectionGenerator.h"
#include "SettingsFileCommand.h"
#include "SettingsPath.h"
#include "SubmissionTracker.h"
#include "TarveloError.h"
#include "UnsavedEditsGuard.h"
#include "WebPage.h"
#include "WindowLayoutMemory.h"
#include "uAbout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

TfrmMain::TfrmMain(const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    FocusFrameStyle::install();
    // Has to precede the rest: the edits, views and pages handed to the helpers below are null
    // until it has run.
    setupUi();
    m_inspectorEdits = std::make_unique<InspectorEdits>(
        QList<QLineEdit *>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}, Memo1);
    m_fillCommands = new FillCommands(WebBrowser->page(), this);
    m_fillStatus = new FillStatusPresenter(statusBar(), WebBrowser->page(), m_fillCommands, this);
    // Shown until the next fill's report, which it would otherwise hide.
    connect(new PageWatchdog(WebBrowser->page(), this), &PageWatchdog::rendererDropped, this,
            [this] { statusBar()->showMessage(u"Страница не отвечает"_s, 10000); });
    // The text is compared first, so that a report removes this one message and leaves a different
    // one standing.
    connect(m_fillCommands, &FillCommands::reportReady, this, [this] {
        if (statusBar()->currentMessage() == u"Страница не отвечает"_s)
            statusBar()->clearMessage();
    });
    m_fieldAnnotator = new FieldAnnotator(WB_HTML->page(), this);
    connect(m_fieldAnnotator, &FieldAnnotator::annotated, this, [this](const QString &address) {
        ClearFormFields();
        Edit1->setText(address);
        if (m_openedEntry && m_openedEntry->url == address)
            m_inspectorEdits->show(*m_openedEntry);
        // Dropped whether or not the address matched, so loading the same page again by hand
        // starts from blank fields.
        m_openedEntry.reset();
    });
    m_fieldPicker = new FieldPicker(WB_HTML->page(), this);
    // Edit1 and Edit8 are left out, since they hold the page address and the keyword delimiter and
    // not the name of a form field.
    m_pickTarget = new FieldPickTarget({Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}, this);
    connect(m_fieldPicker, &FieldPicker::picked, this, [this](const QString &name) {
        m_pickTarget->take(name);
        // What was picked, which a page may have renamed since the hover label was read.
        statusBar()->showMessage(u"Выбрано поле: %1"_s.arg(PlainText::elided(name)), 10000);
    });
    connect(m_fieldPicker, &FieldPicker::refused, this,
            [this](const QString &message) { statusBar()->showMessage(message, 10000); });
    m_mappingGuess = new MappingGuess(WB_HTML->page(), this);
    connect(m_mappingGuess, &MappingGuess::guessed, this, [this](const QStringList &names) {
        const int filled = m_pickTarget->fillEmpty(names);
        statusBar()->showMessage(
            filled ? u"Подобрано полей: %1"_s.arg(filled) : u"Подходящих полей на странице не найдено"_s, 10000);
    });
    m_catalogueCommands = new CatalogueCommands(m_settings, this, this);
    m_listMenu = new AgregatorListMenu(
        gRSS, [this] { return selectedAgregator(); }, this);
    connect(m_listMenu, &AgregatorListMenu::openInInspectorRequested, this,
            [this](const TRSSAgregator &entry) { ErrorReporter::guard([&] { openInInspector(entry); }); });
    connect(m_listMenu, &AgregatorListMenu::removeRequested, this,
            [this](const TRSSAgregator &entry) { ErrorReporter::guard([&] { removeFromCatalogue(entry); }); });
    // The actions must exist before createTracking() connects to them and FormCreate() triggers
    // them.
    createActions();
    // Needed before FormCreate(), whose load ends by calling markClean() on it.
    m_unsavedEdits = new UnsavedEditsGuard(this, {edtURL, edtTitle, edtRSSURL, edtEmail, edtKeys, edtDSC},
                                           [this] { actINISave->trigger(); });
    m_layoutMemory = new WindowLayoutMemory(this);
    m_layoutMemory->restore();
    m_settingsFileCommand = new SettingsFileCommand(m_settings, catalogueMenu(), statusBar(), this);
    connect(m_settingsFileCommand, &SettingsFileCommand::created, this, &TfrmMain::btnRefreshClick);
    createTracking();
    FormCreate();
    focusListAtStart();
}

// Defined here because m_inspectorEdits points to a class the header only declares, and deleting
// it needs the complete type.
TfrmMain::~TfrmMain() = default;

void TfrmMain::createTracking()
{
    m_submissionTracker = new SubmissionTracker([this] { return m_settings.filePath(); }, gRSS, statusBar(), this);
    m_submissionTracker->watchSubmissions(qobject_cast<WebPage *>(WebBrowser->page()), actGoToSite, actFillForm,
                                          [this] { return selectedAgregator(); });
    m_submissionTracker->addCommands(m_listMenu->menu(), catalogueMenu(), actGoToSite, [this] {
        return m_agregatorList ? m_agregatorList->entries() : QList<TRSSAgregator>();
    });
    // Connected after createActions() has connected the loader, and Qt calls slots in the order of
    // connection, so reload() runs once the load handler is through. It is in place before
    // FormCreate(), so the first load reaches it too.
    connect(actINILoad, &QAction::triggered, m_submissionTracker, &SubmissionTracker::reload);
}

void TfrmMain::FormCreate()
{
    PageControl->setCurrentWidget(tsMain);
    // Created before the load is triggered, which skips the catalogue while this pointer is null.
    m_agregatorList = std::make_unique<AgregatorList>();
    actINILoad->trigger();
    actShowURLs->trigger();
    ClearFormFields();
    // The edit was built with its own name as text, which btnLoadHTMLClick() would otherwise pass
    // on as an address.
    edtURLHTML->clear();
}

void TfrmMain::focusListAtStart()
{
    gRSS->setFocus();
    if (vRSS->rowCount() > 0)
        gRSS->setCurrentIndex(vRSS->index(0));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Asked before anything is saved or released, so a refused close leaves the window as it was.
    if (!m_unsavedEdits->confirmClose()) {
        event->ignore();
        return;
    }
    m_layoutMemory->save();
    FormClose();
    QMainWindow::closeEvent(event);
}

// Drops the catalogue. The load, actShowURLs and selectedAgregator() test for the null pointer
// this leaves.
void TfrmMain::FormClose()
{
    m_agregatorList.reset();
}

void TfrmMain::ClearFormFields()
{
    m_inspectorEdits->clear();
}

// The values go in by position, so their order here has to follow that of BlogProfile.
BlogProfile TfrmMain::currentProfile() const
{
    return {edtURL->text(), edtTitle->text(), edtRSSURL->text(), edtEmail->text(), edtKeys->text(), edtDSC->text()};
}

void TfrmMain::setProfile(const BlogProfile &profile)
{
    edtURL->setText(profile.url);
    edtTitle->setText(profile.title);
    edtRSSURL->setText(profile.rssUrl);
    edtEmail->setText(profile.email);
    edtKeys->setText(profile.keys);
    edtDSC->setText(profile.dsc);
}

std::optional<TRSSAgregator> TfrmMain::selectedAgregator() const
{
    const QModelIndex focused = gRSS->currentIndex();
    if (!focused.isValid() || !m_agregatorList)
        return std::nullopt;
    return m_agregatorList->findLastByUrl(vRSS->url(focused.row()));
}

// The edits and the entries are replaced only after IniFile::load() has succeeded, so a missing or
// unreadable file leaves both as they were.
void TfrmMain::actINILoadExecute()
{
    const QString path = m_settings.filePath();
    if (!SettingsPath::isPresent(path)) {
        MessageBox::showMissingSettingsFile();
        m_settingsFileCommand->reportMissing();
        return;
    }
    m_settingsFileCommand->reportFound();
    m_fillCommands->setBaseFolder(QFileInfo(path).absolutePath());
    const Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        throw TarveloError(ini.error());
    setProfile(BlogProfile::read(*ini));
    m_unsavedEdits->markClean();
    if (m_agregatorList)
        m_agregatorList->load(*ini);
}

void TfrmMain::actShowURLsExecute()
{
    vRSS->setUrls(m_agregatorList ? m_agregatorList->urls() : QStringList());
}

void TfrmMain::actINISaveExecute()
{
    const QString path = m_settings.filePath();
    if (!SettingsPath::isPresent(path)) {
        MessageBox::showMissingSettingsFile();
        m_settingsFileCommand->reportMissing();
        return;
    }
    // The throw skips markClean(), so after a failed save the edits still count as unsaved.
    if (const std::optional<QString> error = currentProfile().save(path))
        throw TarveloError(*error);
    m_unsavedEdits->markClean();
}

// Goes through the actions instead of calling the handlers, so that whatever else is connected to
// actINILoad, such as the submission tracker, runs as well.
void TfrmMain::btnRefreshClick()
{
    vRSS->clear();
    actINILoad->trigger();
    actShowURLs->trigger();
}

void TfrmMain::vRSSCellDblClick(const QModelIndex &index)
{
    // actGoToSite works on the focused row, so the row that was opened has to become the focused
    // one first.
    gRSS->setCurrentIndex(index);
    actGoToSite->trigger();
}

void TfrmMain::actGoToSiteExecute()
{
    const std::optional<TRSSAgregator> entry = selectedAgregator();
    if (!entry)
        return;
    // Before the load starts: the bar follows it from its first signal.
    if (const QUrl address = FillCommands::siteUrl(entry->url); address.isValid()) {
        vRSS->setOpenedRow(gRSS->currentIndex().row());
        m_browserBar->entryOpened(address);
    }
    // The profile is passed as a function, so the edits are read when FillCommands calls it and
    // not at this point.
    if (const std::optional<QString> error = m_fillCommands->goToSite(*entry, [this] { return currentProfile(); }))
        throw TarveloError(*error);
}

void TfrmMain::actFillFormExecute()
{
    m_fillCommands->fillForm(selectedAgregator(), currentProfile());
}

// Shared by the six copy buttons: sender() tells which one was clicked, and its tag leads to the
// name of the edit to copy. Without a button as sender nothing is copied.
void TfrmMain::SpeedButton1Click()
{
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button)
        return;
    const QString editName = ClipboardCopy::editNameForTag(button->property("tag").toInt());
    if (const auto *edit = editName.isEmpty() ? nullptr : findChild<QLineEdit *>(editName))
        ClipboardCopy::copy(QGuiApplication::clipboard(), edit->text());
}

void TfrmMain::N1Click()
{
    // main() creates the box hidden with this window as its parent; make one if it did not.
    auto *aboutBox = findChild<TAboutBox *>();
    if (!aboutBox)
        aboutBox = new TAboutBox(this);
    aboutBox->exec();
}

void TfrmMain::btnLoadHTMLClick()
{
    m_fieldAnnotator->load(edtURLHTML->text());
}

void TfrmMain::btnGenerateClick()
{
    Memo1->setPlainText(SectionGenerator::text(m_inspectorEdits->entry()));
}

void TfrmMain::btnGuessFieldsClick()
{
    m_mappingGuess->guess(m_inspectorEdits->fieldNames());
}

void TfrmMain::btnAddToCatalogueClick()
{
    // Text already in the box is used as it stands, so changes made there by hand are what gets
    // added. Fields edited after the code was generated count only once it is generated again.
    if (Memo1->toPlainText().isEmpty())
        btnGenerateClick();
    const std::optional<TRSSAgregator> entry = CatalogueCommands::entryFromSection(Memo1->toPlainText());
    if (!entry) {
        MessageBox::showWarning(this, u"В поле кода нет раздела для добавления: нажмите «Сформировать код»"_s);
        return;
    }
    if (m_catalogueCommands->add(*entry))
        reloadCatalogue(entry->url);
}

void TfrmMain::openInInspector(const TRSSAgregator &entry)
{
    PageControl->setCurrentWidget(tsHTMLViewer);
    edtURLHTML->setText(entry.url);
    m_inspectorEdits->show(entry);
    // Has to be set before the load: the annotated handler clears the fields shown above and
    // restores them from this copy.
    m_openedEntry = entry;
    m_fieldAnnotator->load(entry.url);
}

void TfrmMain::removeFromCatalogue(const TRSSAgregator &entry)
{
    // Read before the reload replaces the rows. With five rows and row 4 removed, the focus goes
    // to min(4, 3) = 3; with row 1 removed it stays at 1, now the following entry.
    const int row = gRSS->currentIndex().row();
    if (!m_catalogueCommands->remove(entry))
        return;
    reloadCatalogue({});
    if (vRSS->rowCount() > 0)
        gRSS->setCurrentIndex(vRSS->index(std::min(row, vRSS->rowCount() - 1)));
}

void TfrmMain::reloadCatalogue(const QString &url)
{
    const Result<IniFile> ini = IniFile::load(m_settings.filePath());
    if (!ini)
        throw TarveloError(ini.error());
    m_agregatorList->load(*ini);
    actShowURLs->trigger();
    // A null url, as removeFromCatalogue() passes with {}, means that no row is to be focused. An
    // empty but non-null one would be searched for.
    if (const int row = url.isNull() ? -1 : vRSS->lastRowOf(url); row >= 0) {
        gRSS->setCurrentIndex(vRSS->index(row));
        gRSS->scrollTo(vRSS->index(row));
    }
}

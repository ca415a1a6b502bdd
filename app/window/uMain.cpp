/*
 * Wires the main window's panels, menus and actions to the objects that do the work, which share
 * one settings document owned by the window. User requests arrive as panel signals or actions; the
 * handlers pass them to the settings, catalogue or browser commands and then bring the list, edits
 * or status bar into line. Loading fills the document first, and a separate action then copies its
 * catalogue into the list, so the two run in that order. Opening a site only starts a page load:
 * the form is filled later, once the page has settled. Construction order matters, because later
 * steps use pointers that earlier ones set.
 */
#include "window/uMain.h"

#include "ErrorReporter.h"
#include "FillCommands.h"
#include "browser/BrowserPanel.h"
#include "browser/FillStatusPresenter.h"
#include "catalogue/AgregatorListMenu.h"
#include "catalogue/AgregatorListPanel.h"
#include "catalogue/BlogProfileCommands.h"
#include "catalogue/CatalogueCommands.h"
#include "catalogue/CatalogueShareCommands.h"
#include "catalogue/ProfileGroup.h"
#include "catalogue/SettingsFileCommand.h"
#include "checks/FeedCommands.h"
#include "status/SubmissionTracker.h"
#include "viewer/HtmlViewerTab.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/FocusFrameStyle.h"
#include "window/LanguageMenu.h"
#include "window/UnsavedEditsGuard.h"
#include "window/WindowLayoutMemory.h"
#include "window/uAbout.h"

#include <QAction>
#include <QCloseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

TfrmMain::TfrmMain(const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_document(settings)
{
    FocusFrameStyle::install();
    setupUi();
    createActions();
    createPanels();
    // The callback runs the ordinary save action, so a save asked for by the guard also goes
    // through the missing-file handling in actINISaveExecute().
    m_unsavedEdits
        = new UnsavedEditsGuard(this, m_profileGroup->edits(), m_document, [this] { actINISave->trigger(); });
    new BlogProfileCommands({this, &m_document, m_profileGroup, m_unsavedEdits});
    m_layoutMemory = new WindowLayoutMemory(this);
    m_layoutMemory->restore();
    // Needs createPanels() to have run: it hands the tracker's history to m_catalogueCommands,
    // which is null until then.
    createTracking();
    new LanguageMenu(this, N1);
    // The first load comes after the wiring, since actINILoadExecute() dereferences
    // m_settingsFileCommand.
    FormCreate();
    m_listPanel->focusAtStart();
}

// Members go before child objects: m_document is already destroyed when the QWidget base deletes
// the children, so a child's destructor must not use the document.
TfrmMain::~TfrmMain() = default;

void TfrmMain::createPanels()
{
    connect(m_browserPanel, &BrowserPanel::pageCreated, new FillStatusPresenter(statusBar(), this),
            &FillStatusPresenter::attach);

    connect(m_listPanel, &AgregatorListPanel::openRequested, this,
            ErrorReporter::guarded(this, &TfrmMain::vRSSCellDblClick));
    connect(m_listPanel, &AgregatorListPanel::refreshRequested, this,
            ErrorReporter::guarded(this, &TfrmMain::btnRefreshClick));
    connect(m_listPanel, &AgregatorListPanel::openInInspectorRequested, this,
            [this](const TRSSAgregator &entry) { ErrorReporter::guard([&] { openInInspector(entry); }); });
    connect(m_listPanel, &AgregatorListPanel::removeRequested, this, [this](const QList<TRSSAgregator> &entries) {
        ErrorReporter::guard([&] { removeFromCatalogue(entries); });
    });

    connect(tsHTMLViewer, &HtmlViewerTab::message, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    connect(tsHTMLViewer, &HtmlViewerTab::addToCatalogueRequested, this,
            [this](const TRSSAgregator &entry) { ErrorReporter::guard([&] { addToCatalogue(entry); }); });

    // Made before the catalogue and share commands, which take its pointer.
    m_settingsFileCommand = new SettingsFileCommand(m_document, catalogueMenu(), statusBar(), this);
    // This refresh also runs the load action, which replaces what the profile edits hold;
    // actINISaveExecute() relies on having copied them beforehand.
    connect(m_settingsFileCommand, &SettingsFileCommand::created, this, &TfrmMain::btnRefreshClick);
    m_catalogueCommands = new CatalogueCommands(m_document, m_settingsFileCommand, this, this);
    new CatalogueShareCommands({catalogueMenu(), &m_document, m_settingsFileCommand, m_listPanel, this});
}

void TfrmMain::createTracking()
{
    m_submissionTracker = new SubmissionTracker(m_document, m_listPanel, statusBar(), this);
    // The lambda reads the edits when it is called, so the tracker gets the profile as it is then,
    // not as it was at start-up.
    m_submissionTracker->watchSubmissions(actGoToSite, actFillForm, [this] { return currentProfile(); });
    connect(m_browserPanel, &BrowserPanel::pageCreated, m_submissionTracker, &SubmissionTracker::watchPage);
    m_submissionTracker->addCommands(catalogueMenu(), actGoToSite, WebBrowser);
    connect(PageControl, &QTabWidget::currentChanged, m_submissionTracker, &SubmissionTracker::clearMessage);
    m_catalogueCommands->setHistory(m_submissionTracker->history());
    connect(m_catalogueCommands, &CatalogueCommands::fileRestored, this, [this](const QString &message) {
        // An empty message means success: the null url reloads the catalogue without selecting a
        // row. Other text is shown and nothing is reloaded.
        message.isEmpty() ? reloadCatalogue({}) : statusBar()->showMessage(message);
    });
    new FeedCommands({catalogueMenu(), m_profileGroup, &m_document, m_submissionTracker, m_listPanel, this});

    m_browserPanel->addSignOutCommand(catalogueMenu(), statusBar());
}

void TfrmMain::FormCreate()
{
    PageControl->setCurrentWidget(tsMain);
    actINILoad->trigger();
    actShowURLs->trigger();
    ClearFormFields();
    tsHTMLViewer->clearAddress();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Asked before anything is torn down: a refusal leaves the document open, the layout unsaved
    // and the window usable.
    if (!m_unsavedEdits->confirmClose()) {
        event->ignore();
        return;
    }
    m_layoutMemory->save();
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose()
{
    m_document.close();
}

void TfrmMain::ClearFormFields()
{
    tsHTMLViewer->ClearFormFields();
}

void TfrmMain::btnLoadHTMLClick()
{
    tsHTMLViewer->btnLoadHTMLClick();
}

void TfrmMain::btnGenerateClick()
{
    tsHTMLViewer->btnGenerateClick();
}

BlogProfile TfrmMain::currentProfile() const
{
    return m_profileGroup->profile();
}

std::optional<TRSSAgregator> TfrmMain::selectedAgregator() const
{
    return m_listPanel->currentEntry();
}

void TfrmMain::actINILoadExecute()
{
    // The edits, the list's statuses and the others follow the document's load.
    m_settingsFileCommand->load();
}

void TfrmMain::actShowURLsExecute()
{
    m_listPanel->setEntries(m_document.catalogue().entries());
}

void TfrmMain::actINISaveExecute()
{
    // A file made from the missing-file message is loaded at once, over what was typed: that is put back.
    const BlogProfile typed = currentProfile();
    // With no file present, a false answer from showMissing() abandons the save and leaves the
    // edits as typed.
    if (!m_document.isPresent() && !m_settingsFileCommand->showMissing())
        return;
    m_profileGroup->setProfile(typed);
    // Status holds an error only on failure, so an empty one means the profile was saved.
    if (const Status error = m_document.save(typed))
        ErrorPresenter::show(this, *error);
}

void TfrmMain::btnRefreshClick()
{
    m_listPanel->clear();
    actINILoad->trigger();
    actShowURLs->trigger();
}

void TfrmMain::vRSSCellDblClick()
{
    actGoToSite->trigger();
}

void TfrmMain::actGoToSiteExecute()
{
    const std::optional<TRSSAgregator> entry = selectedAgregator();
    if (!entry)
        return;
    const QUrl page = m_document.catalogue().pageUrl(*entry);
    // Before the load starts: the bar follows it from its first signal.
    if (page.isValid()) {
        m_listPanel->markCurrentOpened();
        m_browserPanel->entryOpened(page);
    }
    // Also reached with an invalid address, which goToSite() turns into the error shown here. The
    // profile is passed as a provider that is called when the fill starts, after the load.
    if (const Status error = m_browserPanel->fillCommands()->goToSite(*entry, page, m_submissionTracker->fillProfile()))
        ErrorPresenter::show(this, *error);
}

void TfrmMain::actFillFormExecute()
{
    // Fills the page now shown, without the same-site check that follows goToSite(). With no entry
    // selected, fillForm() does nothing.
    m_browserPanel->fillCommands()->fillForm(selectedAgregator(), currentProfile());
}

void TfrmMain::N1Click()
{
    // main() creates the box hidden with this window as its parent; make one if it did not.
    auto *aboutBox = findChild<TAboutBox *>();
    // A box made here is a child of the window, so the next call finds and reuses it.
    if (!aboutBox)
        aboutBox = new TAboutBox(this);
    aboutBox->exec();
}

void TfrmMain::openInInspector(const TRSSAgregator &entry)
{
    PageControl->setCurrentWidget(tsHTMLViewer);
    tsHTMLViewer->openEntry(entry, m_document.catalogue().pageUrl(entry));
}

void TfrmMain::addToCatalogue(const TRSSAgregator &entry)
{
    if (m_catalogueCommands->add(entry))
        reloadCatalogue(entry.url);
}

void TfrmMain::removeFromCatalogue(const QList<TRSSAgregator> &entries)
{
    // The row after the removed ones takes their place.
    const int row = m_listPanel->selectedRows().value(0, m_listPanel->currentRow());
    // The row was read before this call because the removal changes the list. With nothing
    // selected, value(0, ...) falls back to the current row.
    const std::optional<CatalogueEditor::Removal> removal = m_catalogueCommands->remove(entries);
    if (!removal)
        return;
    // The removal is followed up before the row is selected, so the number is applied to the
    // shortened list: after row 4 alone is removed, 4 means the former row 5.
    m_settingsFileCommand->followRemoval(*removal);
    m_listPanel->selectRow(row);
}

// A null url, as passed after a restore, skips the selection; an empty but non-null one does not.
// A failed load selects nothing either.
void TfrmMain::reloadCatalogue(const QString &url)
{
    // The list shows the catalogue read again by itself.
    if (m_settingsFileCommand->loadCatalogue() && !url.isNull())
        m_listPanel->selectUrl(url);
}

#pragma once

#include "SettingsDocument.h"
#include "TRSSAgregator.h"

#include <QMainWindow>

#include <optional>

class AgregatorListPanel;
class BrowserPanel;
class CatalogueCommands;
class HtmlViewerTab;
class ProfileGroup;
class SettingsFileCommand;
class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWebEngineView;
class QWidget;
class SubmissionTracker;
class UnsavedEditsGuard;
class WindowLayoutMemory;

// The main window: hosts the profile group, the catalogue list, the browser and the viewer tab, and wires
// them and the actions to the modules that do the work.
class TfrmMain final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmMain)

public:
    // `settings` tells where the settings file the window reads and writes is looked for (a path: just there).
    explicit TfrmMain(const SettingsLocation &settings, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The profile as the six edits hold it now.
    BlogProfile currentProfile() const;
    // The catalogue entry of the focused list row: the last entry with that row's url, copied.
    std::optional<TRSSAgregator> selectedAgregator() const;
    const AgregatorList *agregatorList() const { return m_document.isOpen() ? &m_document.catalogue() : nullptr; }

    void ClearFormFields();
    void btnLoadHTMLClick();
    void btnGenerateClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    QWidget *createMainTab();
    void createActions();
    void createPanels();
    void createTracking();
    // The top-level menu for commands on the whole catalogue.
    QMenu *catalogueMenu();

    void FormCreate();
    void FormClose();

    void actINILoadExecute();
    void actShowURLsExecute();
    void actGoToSiteExecute();
    void actFillFormExecute();
    void actINISaveExecute();

    void btnRefreshClick();
    void vRSSCellDblClick();
    void N1Click();
    void openInInspector(const TRSSAgregator &entry);
    void addToCatalogue(const TRSSAgregator &entry);
    void removeFromCatalogue(const QList<TRSSAgregator> &entries);
    // Reads the catalogue again without touching the profile edits, and selects the last row with `url`.
    void reloadCatalogue(const QString &url);

    // Made before the panels, which hold it.
    SettingsDocument m_document;
    SettingsFileCommand *m_settingsFileCommand = nullptr;
    CatalogueCommands *m_catalogueCommands = nullptr;
    SubmissionTracker *m_submissionTracker = nullptr;
    UnsavedEditsGuard *m_unsavedEdits = nullptr;
    WindowLayoutMemory *m_layoutMemory = nullptr;

    QAction *N1 = nullptr;
    QMenu *m_catalogueMenu = nullptr;
    QAction *actINILoad = nullptr;
    QAction *actShowURLs = nullptr;
    QAction *actGoToSite = nullptr;
    QAction *actFillForm = nullptr;
    QAction *actINISave = nullptr;
    QAction *actRefresh = nullptr;

    QTabWidget *PageControl = nullptr;
    QWidget *tsMain = nullptr;
    HtmlViewerTab *tsHTMLViewer = nullptr;

    ProfileGroup *m_profileGroup = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnFill = nullptr;
    AgregatorListPanel *m_listPanel = nullptr;
    QSplitter *cxSplitter1 = nullptr;
    QWebEngineView *WebBrowser = nullptr;
    BrowserPanel *m_browserPanel = nullptr;
};

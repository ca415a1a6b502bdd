#pragma once

#include "AgregatorList.h"
#include "BlogProfile.h"
#include "SettingsLocation.h"
#include "TRSSAgregator.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class AgregatorListMenu;
class AgregatorListModel;
class InspectorEdits;
class BrowserBar;
class CatalogueCommands;
class FieldAnnotator;
class FieldPicker;
class FieldPickTarget;
class FillCommands;
class ListSearch;
class FillStatusPresenter;
class MappingGuess;
class SettingsFileCommand;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeView;
class QWebEngineView;
class QWidget;
class SubmissionTracker;
class UnsavedEditsGuard;
class WindowLayoutMemory;

// The main window: wires controls and actions to the modules that do the work.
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
    const AgregatorList *agregatorList() const { return m_agregatorList.get(); }

    void ClearFormFields();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    QWidget *createMainTab();
    QWidget *createHtmlViewerTab();
    void createActions();
    void createTracking();
    // The top-level menu for commands on the whole catalogue.
    QMenu *catalogueMenu();
    void setProfile(const BlogProfile &profile);
    void focusListAtStart();

    void FormCreate();
    void FormClose();

    void actINILoadExecute();
    void actShowURLsExecute();
    void actGoToSiteExecute();
    void actFillFormExecute();
    void actINISaveExecute();

    void btnRefreshClick();
    void vRSSCellDblClick(const QModelIndex &index);
    void SpeedButton1Click();
    void N1Click();
    void btnLoadHTMLClick();
    void btnGenerateClick();
    void btnGuessFieldsClick();
    void btnAddToCatalogueClick();
    void openInInspector(const TRSSAgregator &entry);
    void removeFromCatalogue(const TRSSAgregator &entry);
    // Reads the catalogue again without touching the profile edits, and focuses the last row with `url`.
    void reloadCatalogue(const QString &url);

    const SettingsLocation m_settings;
    SettingsFileCommand *m_settingsFileCommand = nullptr;
    std::unique_ptr<AgregatorList> m_agregatorList;
    FillCommands *m_fillCommands = nullptr;
    FillStatusPresenter *m_fillStatus = nullptr;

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
    QWidget *tsHTMLViewer = nullptr;

    QLineEdit *edtURL = nullptr;
    QLineEdit *edtTitle = nullptr;
    QLineEdit *edtRSSURL = nullptr;
    QLineEdit *edtEmail = nullptr;
    QLineEdit *edtKeys = nullptr;
    QLineEdit *edtDSC = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnFill = nullptr;
    QPushButton *btnRefresh = nullptr;
    QLineEdit *edtSearch = nullptr;
    ListSearch *m_listSearch = nullptr;
    QTreeView *gRSS = nullptr;
    AgregatorListModel *vRSS = nullptr;
    QSplitter *cxSplitter1 = nullptr;
    QWebEngineView *WebBrowser = nullptr;
    BrowserBar *m_browserBar = nullptr;
    UnsavedEditsGuard *m_unsavedEdits = nullptr;
    WindowLayoutMemory *m_layoutMemory = nullptr;

    QLineEdit *edtURLHTML = nullptr;
    QPushButton *btnLoadHTML = nullptr;
    QWebEngineView *WB_HTML = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QPushButton *btnGenerate = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    FieldAnnotator *m_fieldAnnotator = nullptr;
    QPushButton *btnGuessFields = nullptr;
    QPushButton *btnAddToCatalogue = nullptr;
    FieldPicker *m_fieldPicker = nullptr;
    FieldPickTarget *m_pickTarget = nullptr;
    MappingGuess *m_mappingGuess = nullptr;
    CatalogueCommands *m_catalogueCommands = nullptr;
    AgregatorListMenu *m_listMenu = nullptr;
    SubmissionTracker *m_submissionTracker = nullptr;
    // The entry being opened in the inspector, whose fields the edits get back once the page has loaded.
    std::optional<TRSSAgregator> m_openedEntry;
    std::unique_ptr<InspectorEdits> m_inspectorEdits;
};

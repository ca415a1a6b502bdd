#pragma once

#include "TRSSAgregator.h"

#include <QWidget>

#include <memory>
#include <optional>

class FieldAnnotator;
class FieldPicker;
class FieldPickTarget;
class InspectorEdits;
class GuessFieldsCommand;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QUrl;
class QVBoxLayout;
class QWebEngineView;
class SettingsDocument;

// The tab "HTML Form Viewer": loads a page and, while "Выбор полей" is on, labels its text fields with their
// names and ids; takes picked and guessed field names into the edits Edit1…Edit8, and turns them into a
// catalogue section in Memo1. Adding that section to the catalogue is the window's business: the tab only
// asks for it.
class HtmlViewerTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HtmlViewerTab)

public:
    // Typed addresses resolve as catalogue ones do, from the document's folder.
    explicit HtmlViewerTab(const SettingsDocument &document, QWidget *parent = nullptr);
    ~HtmlViewerTab() override;

    // Empty Edit1…Edit7, "," in Edit8, an empty Memo1.
    void ClearFormFields();
    // Loads the address typed into edtURLHTML, labels the page's fields while picking is on, then clears
    // the edits and puts the address, as typed, into Edit1.
    void btnLoadHTMLClick();
    // Writes the section of the edits into Memo1.
    void btnGenerateClick();
    void btnGuessFieldsClick();
    void btnAddToCatalogueClick();

    // Shows `entry` in the edits and loads its page, `page` (the resolved address); the edits keep the
    // entry's fields once the page is labelled.
    void openEntry(const TRSSAgregator &entry, const QUrl &page);
    void clearAddress();

    // The page view, made when the tab is first shown or its page first needed: a window that starts on
    // the other tab does not pay for a second browser.
    QWebEngineView *view();

protected:
    void showEvent(QShowEvent *event) override;

Q_SIGNALS:
    // A short notice for the status line.
    void message(const QString &text);
    // "Добавить в каталог" with the section Memo1 holds, read as the settings file reads it.
    void addToCatalogueRequested(const TRSSAgregator &entry);

private:
    QWidget *createAddressPanel();
    QWidget *createFieldsPanel();
    void onAnnotated(const QString &address);

    const SettingsDocument &m_document;
    QVBoxLayout *m_layout = nullptr;
    QLineEdit *edtURLHTML = nullptr;
    QPushButton *btnLoadHTML = nullptr;
    QPushButton *btnPickFields = nullptr;
    QLineEdit *edtCatalogueName = nullptr;
    QWebEngineView *WB_HTML = nullptr;
    QPushButton *btnGenerate = nullptr;
    QPushButton *btnGuessFields = nullptr;
    QPushButton *btnAddToCatalogue = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    FieldAnnotator *m_fieldAnnotator = nullptr;
    FieldPicker *m_fieldPicker = nullptr;
    FieldPickTarget *m_pickTarget = nullptr;
    GuessFieldsCommand *m_guessFields = nullptr;
    std::unique_ptr<InspectorEdits> m_inspectorEdits;
    // The entry being opened, whose fields the edits get back once its page has loaded.
    std::optional<TRSSAgregator> m_openedEntry;
};

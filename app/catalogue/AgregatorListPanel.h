#pragma once

#include "TRSSAgregator.h"

#include <QGroupBox>

#include <optional>

class AgregatorListMenu;
class AgregatorListModel;
class ListSearch;
class QAbstractProxyModel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;
class SettingsDocument;

// The group "RSS-агрегаторы": the refresh button, the search line, the aggregator list `gRSS` with its
// models (the catalogue's rows `vRSS`, and the status proxy over them once tracking hands it in) and the
// list's context menu. Every index it makes or reads comes from the model the view shows. A row's entry is
// the document's: the last catalogue entry with the row's url. The rows follow the catalogue when it alone
// is read again; after a load the window shows them (actShowURLs).
class AgregatorListPanel final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgregatorListPanel)

public:
    explicit AgregatorListPanel(const SettingsDocument &document, QWidget *parent = nullptr);

    // One row per entry, in order, showing its name or else its url; the current row and the bold mark go.
    void setEntries(const QList<TRSSAgregator> &entries);
    void clear();
    int rowCount() const;

    // The url of the current row; empty when no row is current.
    QString currentUrl() const;
    bool hasCurrentRow() const;
    int currentRow() const;
    // The entry of the current row, or none.
    std::optional<TRSSAgregator> currentEntry() const;
    // The entries of the selected rows in list order; the current row's alone when none is selected.
    QList<TRSSAgregator> selectedEntries() const;
    // The rows the commands of the list act on: the selected ones, or else the current one.
    QList<int> selectedRows() const;
    // The row opened last (shown in bold), or -1.
    int openedRow() const;

    // Makes the last row showing `url` current, the only one selected, and scrolled into view. False when
    // none shows it.
    bool selectUrl(const QString &url);
    // The same for a row, clamped to the rows there are; nothing when the list is empty.
    void selectRow(int row);
    // At start-up the list has the focus, and its first row is current.
    void focusAtStart();
    // The current row is the one opened last: it shows in bold, and is the only one selected.
    void markCurrentOpened();

    // Puts `proxy` between the view and the catalogue's rows.
    void setStatusModel(QAbstractProxyModel *proxy);

    QTreeView *view() const { return m_view; }
    AgregatorListMenu *menu() const { return m_menu; }

Q_SIGNALS:
    // Enter or a double click on a row, or Enter in the search line.
    void openRequested();
    void refreshRequested();
    void openInInspectorRequested(const TRSSAgregator &entry);
    // From the menu or the Delete key: the selected entries.
    void removeRequested(const QList<TRSSAgregator> &entries);

private:
    // `index` becomes the current row and the only selected one.
    void makeOnlySelected(const QModelIndex &index);

    QPushButton *m_refresh;
    QLineEdit *m_search;
    QTreeView *m_view;
    AgregatorListModel *m_rows;
    ListSearch *m_listSearch;
    AgregatorListMenu *m_menu;
    const SettingsDocument &m_document;
};

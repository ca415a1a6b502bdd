/*
 * Puts a refresh button, a search line and the catalogue's list into one group box and turns what
 * the user does there into signals. The view shows either the row model itself or a proxy over it,
 * while urls are read from the row model by row number, so a proxy must keep the rows in the same
 * order. Entries are not kept here but looked up by url in the document, which is held by
 * reference and must outlive the panel.
 */
#include "catalogue/AgregatorListPanel.h"

#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "catalogue/AgregatorListMenu.h"
#include "catalogue/AgregatorListModel.h"
#include "catalogue/ListSearch.h"
#include "widgets/Named.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

AgregatorListPanel::AgregatorListPanel(const SettingsDocument &document, QWidget *parent)
    : QGroupBox(tr("RSS-агрегаторы"), parent)
    , m_refresh(named(new QPushButton(tr("Обновить список из INI")), u"btnRefresh"_s))
    , m_search(named(new QLineEdit, u"edtSearch"_s))
    , m_view(named(new QTreeView, u"gRSS"_s))
    , m_rows(named(new AgregatorListModel(this), u"vRSS"_s))
    , m_document(document)
{
    setObjectName(u"GroupBox2"_s);
    m_view->setModel(m_rows);
    m_view->setHeaderHidden(true);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    // Sorting in the view would break the match between a row's number and its entry's place in
    // the catalogue.
    m_view->setSortingEnabled(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->header()->setStretchLastSection(true);
    m_view->setAccessibleName(tr("RSS-агрегаторы"));
    // The focused row stays marked while another control has the focus.
    QPalette listPalette = m_view->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        listPalette.setColor(QPalette::Inactive, role, listPalette.color(QPalette::Active, role));
    m_view->setPalette(listPalette);

    // A double click, or Enter, or whatever opens an item on this platform.
    connect(m_view, &QTreeView::activated, this, [this](const QModelIndex &index) {
        // openRequested carries no row, so the row has to be current and alone in the selection
        // before a listener asks for it.
        makeOnlySelected(index);
        Q_EMIT openRequested();
    });
    m_listSearch = new ListSearch(m_search, m_view, this);
    connect(m_listSearch, &ListSearch::openRequested, this, &AgregatorListPanel::openRequested);
    connect(m_refresh, &QPushButton::clicked, this, &AgregatorListPanel::refreshRequested);

    m_menu = new AgregatorListMenu(
        m_view, [this] { return currentEntry(); }, this);
    connect(m_menu, &AgregatorListMenu::openInInspectorRequested, this, &AgregatorListPanel::openInInspectorRequested);
    // The entry that comes with the menu's signal is left aside: the whole selection is sent on,
    // as with the Delete key.
    connect(m_menu, &AgregatorListMenu::removeRequested, this, [this] { Q_EMIT removeRequested(selectedEntries()); });
    auto *remove = named(new QAction(m_view), u"actRemoveSelected"_s);
    remove->setShortcut(QKeySequence::Delete);
    // Keeps Delete to the list itself, so that in the search line the key still deletes text.
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, [this] {
        ErrorReporter::guard([this] {
            if (const QList<TRSSAgregator> entries = selectedEntries(); !entries.isEmpty())
                Q_EMIT removeRequested(entries);
        });
    });
    // The shortcut works only once the action is added to a widget; having the view as its parent
    // is not enough.
    m_view->addAction(remove);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_refresh);
    layout->addWidget(m_search);
    layout->addWidget(m_view);

    connect(&document, &SettingsDocument::catalogueChanged, this,
            [this] { setEntries(m_document.catalogue().entries()); });
}

void AgregatorListPanel::setEntries(const QList<TRSSAgregator> &entries)
{
    m_rows->setEntries(entries);
}

void AgregatorListPanel::clear()
{
    m_rows->clear();
}

int AgregatorListPanel::rowCount() const
{
    return m_view->model()->rowCount();
}

QString AgregatorListPanel::currentUrl() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_rows->url(current.row()) : QString();
}

bool AgregatorListPanel::hasCurrentRow() const
{
    return m_view->currentIndex().isValid();
}

int AgregatorListPanel::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::optional<TRSSAgregator> AgregatorListPanel::currentEntry() const
{
    if (!hasCurrentRow())
        return std::nullopt;
    return m_document.catalogue().findLastByUrl(currentUrl());
}

QList<int> AgregatorListPanel::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no row order, so rows picked as 5, then 2, are put back into
    // list order as 2, 5.
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && hasCurrentRow())
        rows.append(currentRow());
    return rows;
}

QList<TRSSAgregator> AgregatorListPanel::selectedEntries() const
{
    QStringList urls;
    for (int row : selectedRows())
        urls.append(m_rows->url(row));
    return m_document.catalogue().findLastByUrls(urls);
}

int AgregatorListPanel::openedRow() const
{
    return m_rows->openedRow();
}

bool AgregatorListPanel::selectUrl(const QString &url)
{
    const int row = m_rows->lastRowOf(url);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void AgregatorListPanel::selectRow(int row)
{
    const int rows = rowCount();
    // Without rows the upper bound of the clamp below would be -1, under its lower bound, which
    // std::clamp does not allow. With 5 rows, 9 selects row 4 and -1 selects row 0.
    if (rows == 0)
        return;
    // Rows keep their order through the status proxy, so a row number means the same in both models.
    const QModelIndex index = m_view->model()->index(std::clamp(row, 0, rows - 1), 0);
    makeOnlySelected(index);
    m_view->scrollTo(index);
}

void AgregatorListPanel::makeOnlySelected(const QModelIndex &index)
{
    // The view's own setCurrentIndex takes the keys held down into account: under Ctrl+N it would add the
    // row to the selection, and the status keys would then act on every row opened so far.
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AgregatorListPanel::focusAtStart()
{
    // An empty list still takes the focus, but then has no current row.
    m_view->setFocus();
    if (rowCount() > 0)
        m_view->setCurrentIndex(m_view->model()->index(0, 0));
}

void AgregatorListPanel::markCurrentOpened()
{
    if (hasCurrentRow())
        makeOnlySelected(m_view->currentIndex());
    // Without a current row this passes -1, which takes the mark off.
    m_rows->setOpenedRow(currentRow());
}

// Setting the view's model gives the view a new selection model with nothing current or selected,
// so a connection made to the earlier selection model no longer follows the view. The source goes
// in first, so that the view meets a proxy that already has its rows. Neither call takes ownership
// of the proxy.
void AgregatorListPanel::setStatusModel(QAbstractProxyModel *proxy)
{
    proxy->setSourceModel(m_rows);
    m_view->setModel(proxy);
}

/*
 * Gives the checks a common results window. Rows are added to m_rows, while the table and the CSV
 * export both read them through m_sorted, so the exported file keeps the order shown on screen. A
 * derived class calls setColumns() first, then beginRun(), then the progress and row functions as
 * results arrive, and endRun() last. Progress, rows and the end of a run refresh the buttons from
 * isRunning(), so the engine's state has to be current before those calls.
 */
#include "checks/CheckWindow.h"

#include "ErrorReporter.h"
#include "PlainText.h"
#include "checks/CsvExport.h"
#include "widgets/Named.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CheckWindow::CheckWindow(const Names &names, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_rows(new QStandardItemModel(this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_table(named(new QTableView, names.table))
    , m_progress(named(new QProgressBar, names.progress))
    , m_summary(named(new QLabel, names.summary))
    , m_cancel(named(new QPushButton(tr("Отменить")), names.cancel))
    , m_export(named(new QPushButton(tr("Экспорт в CSV…")), names.exportCsv))
    , m_buttons(new QHBoxLayout)
{
    setObjectName(names.window);
    m_sorted->setSourceModel(m_rows);
    // cell() stores its sort key under this role, so sorting compares keys and not the displayed
    // text.
    m_sorted->setSortRole(Qt::UserRole);
    m_table->setModel(m_sorted);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // It shows file paths and system errors.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_progress->setFormat(tr("%v из %m"));
    m_progress->setAccessibleName(tr("Ход проверки"));
    // Set directly, since updateButtons() calls isRunning(), which is still pure virtual while
    // this constructor runs.
    m_cancel->setEnabled(false);

    auto *close = named(new QPushButton(tr("Закрыть")), names.close);
    auto *top = new QHBoxLayout;
    top->addWidget(m_progress, 1);
    top->addWidget(m_cancel);
    m_buttons->addWidget(m_export);
    m_buttons->addStretch();
    m_buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(m_buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_export, &QPushButton::clicked, this, ErrorReporter::guarded(this, &CheckWindow::exportClicked));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

CheckWindow::~CheckWindow() = default;

void CheckWindow::setColumns(const QString &description, const QList<Heading> &columns, bool sortable)
{
    QStringList headers;
    for (const Heading &column : columns)
        headers.append(column.text);
    m_rows->setColumnCount(int(columns.size()));
    m_rows->setHorizontalHeaderLabels(headers);
    // The last column is left out because it stretches. The columns have to exist in the model by
    // now, as the header can't size a section it doesn't have.
    for (int column = 0; column < columns.size() - 1; ++column) {
        if (columns.at(column).width > 0)
            m_table->setColumnWidth(column, columns.at(column).width);
        else
            m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    m_table->setAccessibleName(description);
    m_table->setSortingEnabled(sortable);
    if (sortable)
        m_table->sortByColumn(0, Qt::AscendingOrder);
}

void CheckWindow::addButton(QPushButton *button)
{
    // Inserting at the export button's index pushes that button to the right, so buttons added as
    // A, then B, end up as A, B, export.
    m_buttons->insertWidget(m_buttons->indexOf(m_export), button);
}

void CheckWindow::beginRun()
{
    // removeRows() keeps the columns and headings, which clear() would drop. It deletes the items,
    // so pointers to cells of an earlier run must not be used afterwards.
    m_rows->removeRows(0, m_rows->rowCount());
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_summary->clear();
    show();
    raise();
    activateWindow();
}

void CheckWindow::showProgress(int completed, int total)
{
    // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 becomes 1. The
    // range goes first because QProgressBar ignores a value outside it.
    m_progress->setRange(0, qMax(1, total));
    m_progress->setValue(completed);
    m_summary->setText(tr("Проверено: %n из %1", nullptr, completed).arg(total));
    updateButtons();
}

void CheckWindow::showBusy(const QString &text)
{
    m_progress->setRange(0, 0);
    m_summary->setText(text);
    updateButtons();
}

void CheckWindow::endRun(const QString &summary)
{
    // A maximum of 0 means that showBusy() was the last to set the bar. It becomes 1 of 1, a full
    // bar that no longer moves; a counted bar stays where it stopped, for instance at 3 of 10
    // after a cancel.
    if (m_progress->maximum() == 0) {
        m_progress->setRange(0, 1);
        m_progress->setValue(1);
    }
    m_summary->setText(summary);
    // The engine must already report that it is not running, or the cancel button stays enabled.
    updateButtons();
}

void CheckWindow::setSummary(const QString &text)
{
    m_summary->setText(text);
}

QString CheckWindow::finishedText(bool cancelled, const QString &counts)
{
    return (cancelled ? tr("Проверка отменена. ") : tr("Проверка завершена. ")) + counts;
}

QStandardItem *CheckWindow::cell(const QString &text, const QVariant &sortKey)
{
    auto *item = new QStandardItem(text);
    // A numeric key keeps numbers in order: with keys 9 and 10 the cell "10" sorts after "9",
    // while as text it would come before it.
    item->setData(sortKey.isValid() ? sortKey : QVariant(text), Qt::UserRole);
    item->setToolTip(PlainText::toolTip(text));
    return item;
}

void CheckWindow::appendRow(const QList<QStandardItem *> &cells)
{
    // The model takes ownership of the cells here.
    m_rows->appendRow(cells);
    updateButtons();
}

void CheckWindow::updateButtons()
{
    const bool running = isRunning();
    m_cancel->setEnabled(running);
    m_export->setEnabled(m_rows->rowCount() > 0 || !running);
}

void CheckWindow::exportClicked()
{
    const QString path = CsvExport::save(this, tr("Экспорт в CSV"), windowTitle() + u".csv"_s, *m_sorted);
    if (!path.isEmpty())
        m_summary->setText(tr("Таблица сохранена в %1").arg(QDir::toNativeSeparators(path)));
}

void CheckWindow::closeEvent(QCloseEvent *event)
{
    // This also runs when no check is under way, so cancel() has to accept an idle engine.
    cancel();
    QWidget::closeEvent(event);
}

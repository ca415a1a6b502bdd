#include "checks/HealthCheckWindow.h"

#include "CsvWriter.h"
#include "ErrorReporter.h"
#include "FillReportLookup.h"
#include "HealthCheck.h"
#include "PlainText.h"
#include "checks/MappingGuessReplacement.h"
#include "widgets/Named.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString &autoExportPath()
{
    static QString path;
    return path;
}

constexpr int UrlRole = Qt::UserRole + 1;

} // namespace

void HealthCheckWindow::setAutoExportPath(const QString &path)
{
    autoExportPath() = path;
}

HealthCheckWindow::HealthCheckWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_check(new HealthCheck(this))
    , m_results(new QStandardItemModel(0, ColumnCount, this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_table(named(new QTableView, u"tblHealthCheck"_s))
    , m_progress(named(new QProgressBar, u"pbHealthCheck"_s))
    , m_summary(named(new QLabel, u"lblHealthCheck"_s))
    , m_cancel(named(new QPushButton(u"Отменить"_s), u"btnCancelCheck"_s))
    , m_markDead(named(new QPushButton(u"Отметить как не работает"_s), u"btnMarkDead"_s))
    , m_export(named(new QPushButton(u"Экспорт в CSV…"_s), u"btnExportCsv"_s))
{
    setObjectName(u"frmHealthCheck"_s);
    m_check->setFieldLookup(std::make_shared<FillReportLookup>(mappingGuessReplacement()));
    setWindowTitle(u"Проверка каталога"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(820, 480);

    m_results->setHorizontalHeaderLabels({u"№"_s, u"Адрес"_s, u"Название"_s, u"Результат"_s, u"Отсутствующие поля"_s});
    m_sorted->setSourceModel(m_results);
    m_sorted->setSortRole(Qt::UserRole);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(NumberColumn, Qt::AscendingOrder);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(AddressColumn, 280);
    m_table->setColumnWidth(NameColumn, 160);
    m_table->setColumnWidth(OutcomeColumn, 180);
    m_table->setAccessibleName(u"Результаты проверки"_s);
    // It shows file paths and system errors.
    m_summary->setTextFormat(Qt::PlainText);
    m_progress->setFormat(u"%v из %m"_s);
    m_progress->setAccessibleName(u"Ход проверки"_s);
    m_cancel->setEnabled(false);
    m_markDead->setToolTip(u"Отметить выбранные агрегаторы статусом «не работает»"_s);

    auto *close = named(new QPushButton(u"Закрыть"_s), u"btnCloseCheck"_s);
    auto *top = new QHBoxLayout;
    top->addWidget(m_progress, 1);
    top->addWidget(m_cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_markDead);
    buttons->addWidget(m_export);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_check, &HealthCheck::resultReady, this, &HealthCheckWindow::addResult);
    connect(m_check, &HealthCheck::progress, this, &HealthCheckWindow::onProgress);
    connect(m_check, &HealthCheck::finished, this, &HealthCheckWindow::onFinished);
    connect(m_cancel, &QPushButton::clicked, m_check, &HealthCheck::cancel);
    connect(m_markDead, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &HealthCheckWindow::markSelectedDead));
    connect(m_export, &QPushButton::clicked, this, ErrorReporter::guarded(this, &HealthCheckWindow::exportClicked));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HealthCheckWindow::updateButtons);
    updateButtons();
}

HealthCheckWindow::~HealthCheckWindow() = default;

void HealthCheckWindow::start(const AgregatorList &catalogue)
{
    m_results->removeRows(0, m_results->rowCount());
    m_opens = m_failed = 0;
    const QList<TRSSAgregator> &entries = catalogue.entries();
    m_progress->setRange(0, qMax(1, int(entries.size())));
    m_progress->setValue(0);
    m_summary->setText(entries.isEmpty() ? u"Каталог пуст: проверять нечего."_s : QString());
    show();
    raise();
    activateWindow();
    if (entries.isEmpty())
        return;
    m_cancel->setEnabled(true);
    m_check->start(catalogue);
    updateButtons();
}

void HealthCheckWindow::addResult(const HealthCheckResult &result)
{
    const auto item = [](const QString &text, const QVariant &sortKey) {
        auto *it = new QStandardItem(text);
        it->setData(sortKey, Qt::UserRole);
        it->setToolTip(PlainText::toolTip(text));
        return it;
    };
    const QString outcome = result.outcomeText(m_check->timeLimit());
    const QString fields = result.fieldProblems().join(u"; "_s);
    QList<QStandardItem *> row{item(QString::number(result.index + 1), result.index), item(result.url, result.url),
                               item(result.name, result.name), item(outcome, outcome), item(fields, fields)};
    row.first()->setData(result.url, UrlRole);
    m_results->appendRow(row);
    if (result.hasErrors())
        ++m_failed;
    else
        ++m_opens;
}

void HealthCheckWindow::onProgress(int completed, int total)
{
    m_progress->setRange(0, qMax(1, total));
    m_progress->setValue(completed);
    m_summary->setText(u"Проверено: %1 из %2"_s.arg(completed).arg(total));
}

void HealthCheckWindow::onFinished(bool cancelled)
{
    m_cancel->setEnabled(false);
    m_summary->setText((cancelled ? u"Проверка отменена. "_s : u"Проверка завершена. "_s)
                       + u"Открываются: %1, с ошибками: %2, не проверено: %3."_s.arg(m_opens).arg(m_failed).arg(
                           m_check->total() - m_check->completed()));
    updateButtons();
}

void HealthCheckWindow::updateButtons()
{
    m_markDead->setEnabled(m_table->selectionModel()->hasSelection());
    m_export->setEnabled(m_results->rowCount() > 0 || !m_check->isRunning());
}

void HealthCheckWindow::markSelectedDead()
{
    QStringList urls;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows(NumberColumn)) {
        const QString url = index.data(UrlRole).toString();
        if (!urls.contains(url))
            urls.append(url);
    }
    if (urls.isEmpty())
        return;
    Q_EMIT markDeadRequested(urls);
    m_summary->setText(u"Отмечено как не работает: %1"_s.arg(urls.size()));
}

Status HealthCheckWindow::exportCsv(const QString &path) const
{
    QList<QStringList> rows;
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header.append(m_sorted->headerData(column, Qt::Horizontal).toString());
    rows.append(header);
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < ColumnCount; ++column)
            fields.append(m_sorted->index(row, column).data(Qt::DisplayRole).toString());
        rows.append(fields);
    }
    return CsvWriter::write(path, rows);
}

void HealthCheckWindow::exportClicked()
{
    QString path = autoExportPath();
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, u"Экспорт в CSV"_s, u"Проверка каталога.csv"_s,
                                            u"Файлы CSV (*.csv)"_s);
    }
    if (path.isEmpty())
        return;
    if (const Status error = exportCsv(path))
        m_summary->setText(error->message());
    else
        m_summary->setText(u"Таблица сохранена в %1"_s.arg(path));
}

void HealthCheckWindow::closeEvent(QCloseEvent *event)
{
    m_check->cancel();
    QWidget::closeEvent(event);
}

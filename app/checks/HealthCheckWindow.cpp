/*
 * Shows the results of a catalogue health check as they arrive and lets the user mark the selected
 * entries as not working. start() resets the counts and launches the check; each result adds a row
 * and raises one of two counts, and onFinished() turns these into the closing summary. Marking
 * changes nothing here: the addresses go out in a signal for others to act on.
 */
#include "checks/HealthCheckWindow.h"

#include "ErrorReporter.h"
#include "FillReportLookup.h"
#include "checks/MappingGuessReplacement.h"
#include "widgets/Named.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItem>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Role under which the number cell carries the entry's address, so that a selected row leads to
// its address wherever sorting has moved it.
constexpr int UrlRole = Qt::UserRole + 1;

} // namespace

HealthCheckWindow::HealthCheckWindow(QWidget *parent)
    : CheckWindowOf({u"frmHealthCheck"_s, u"tblHealthCheck"_s, u"pbHealthCheck"_s, u"lblHealthCheck"_s,
                     u"btnCancelCheck"_s, u"btnExportCsv"_s, u"btnCloseCheck"_s},
                    parent)
    , m_markDead(named(new QPushButton(tr("Отметить как не работает")), u"btnMarkDead"_s))
{
    m_check->setFieldLookup(std::make_shared<FillReportLookup>(mappingGuessReplacement()));
    setWindowTitle(tr("Проверка каталога"));
    resize(820, 480);
    setColumns(
        tr("Результаты проверки"),
        {{u"№"_s}, {tr("Адрес"), 280}, {tr("Название"), 160}, {tr("Результат"), 180}, {tr("Отсутствующие поля")}},
        true);
    m_markDead->setToolTip(tr("Отметить выбранные агрегаторы статусом «не работает»"));
    m_markDead->setEnabled(false);
    addButton(m_markDead);

    connect(m_check, &HealthCheck::resultReady, this, &HealthCheckWindow::addResult);
    connect(m_check, &HealthCheck::progress, this, &HealthCheckWindow::showProgress);
    connect(m_check, &HealthCheck::finished, this, &HealthCheckWindow::onFinished);
    connect(m_markDead, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &HealthCheckWindow::markSelectedDead));
    // Bound to the selection model the table has now. Giving the table another model would replace
    // it, and the button would no longer follow the selection.
    connect(table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_markDead->setEnabled(table()->selectionModel()->hasSelection()); });
}

HealthCheckWindow::~HealthCheckWindow() = default;

void HealthCheckWindow::start(const AgregatorList &catalogue)
{
    beginRun();
    m_markDead->setEnabled(false);
    m_opens = m_failed = 0;
    // With no entries the check isn't started, so the run is ended here instead of in
    // onFinished().
    if (catalogue.entries().isEmpty()) {
        endRun(tr("Каталог пуст: проверять нечего."));
        return;
    }
    m_check->start(catalogue);
}

void HealthCheckWindow::addResult(const HealthCheckResult &result)
{
    const QString outcome = result.outcomeText(m_check->timeLimit());
    const QString fields = result.fieldProblems().join(u"; "_s);
    // Indexes count from 0 and the table from 1: index 0 is shown as 1.
    QStandardItem *number = cell(QString::number(result.index + 1), result.index);
    number->setData(result.url, UrlRole);
    appendRow({number, cell(result.url), cell(result.name), cell(outcome), cell(fields)});
    // A result raises exactly one count, so the two add up to the number of rows added.
    if (result.hasErrors())
        ++m_failed;
    else
        ++m_opens;
}

void HealthCheckWindow::onFinished(bool cancelled)
{
    // Entries a cancelled run didn't reach are the difference: 50 in total with 30 completed gives
    // 20 not checked.
    endRun(finishedText(cancelled,
                        tr("Открываются: %1, с ошибками: %2, не проверено: %3.")
                            .arg(m_opens)
                            .arg(m_failed)
                            .arg(m_check->total() - m_check->completed())));
}

void HealthCheckWindow::markSelectedDead()
{
    QStringList urls;
    // The column matters: only the number cell holds UrlRole, and an index from another column
    // would give an empty address.
    for (const QModelIndex &index : table()->selectionModel()->selectedRows(NumberColumn)) {
        const QString url = index.data(UrlRole).toString();
        // Two selected rows with the same address are sent once, and the summary counts them as
        // one.
        if (!urls.contains(url))
            urls.append(url);
    }
    if (urls.isEmpty())
        return;
    Q_EMIT markDeadRequested(urls);
    setSummary(tr("Отмечено как не работает: %1").arg(urls.size()));
}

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

constexpr int UrlRole = Qt::UserRole + 1;

} // namespace

HealthCheckWindow::HealthCheckWindow(QWidget *parent)
    : CheckWindowOf({u"frmHealthCheck"_s, u"tblHealthCheck"_s, u"pbHealthCheck"_s, u"lblHealthCheck"_s,
                     u"btnCancelCheck"_s, u"btnExportCsv"_s, u"btnCloseCheck"_s},
                    parent)
    , m_markDead(named(new QPushButton(u"Отметить как не работает"_s), u"btnMarkDead"_s))
{
    m_check->setFieldLookup(std::make_shared<FillReportLookup>(mappingGuessReplacement()));
    setWindowTitle(u"Проверка каталога"_s);
    resize(820, 480);
    setColumns(u"Результаты проверки"_s,
               {{u"№"_s}, {u"Адрес"_s, 280}, {u"Название"_s, 160}, {u"Результат"_s, 180}, {u"Отсутствующие поля"_s}},
               true);
    m_markDead->setToolTip(u"Отметить выбранные агрегаторы статусом «не работает»"_s);
    m_markDead->setEnabled(false);
    addButton(m_markDead);

    connect(m_check, &HealthCheck::resultReady, this, &HealthCheckWindow::addResult);
    connect(m_check, &HealthCheck::progress, this, &HealthCheckWindow::showProgress);
    connect(m_check, &HealthCheck::finished, this, &HealthCheckWindow::onFinished);
    connect(m_markDead, &QPushButton::clicked, this,
            ErrorReporter::guarded(this, &HealthCheckWindow::markSelectedDead));
    connect(table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_markDead->setEnabled(table()->selectionModel()->hasSelection()); });
}

HealthCheckWindow::~HealthCheckWindow() = default;

void HealthCheckWindow::start(const AgregatorList &catalogue)
{
    beginRun();
    m_markDead->setEnabled(false);
    m_opens = m_failed = 0;
    if (catalogue.entries().isEmpty()) {
        endRun(u"Каталог пуст: проверять нечего."_s);
        return;
    }
    m_check->start(catalogue);
}

void HealthCheckWindow::addResult(const HealthCheckResult &result)
{
    const QString outcome = result.outcomeText(m_check->timeLimit());
    const QString fields = result.fieldProblems().join(u"; "_s);
    QStandardItem *number = cell(QString::number(result.index + 1), result.index);
    number->setData(result.url, UrlRole);
    appendRow({number, cell(result.url), cell(result.name), cell(outcome), cell(fields)});
    if (result.hasErrors())
        ++m_failed;
    else
        ++m_opens;
}

void HealthCheckWindow::onFinished(bool cancelled)
{
    endRun(finishedText(cancelled,
                        u"Открываются: %1, с ошибками: %2, не проверено: %3."_s.arg(m_opens).arg(m_failed).arg(
                            m_check->total() - m_check->completed())));
}

void HealthCheckWindow::markSelectedDead()
{
    QStringList urls;
    for (const QModelIndex &index : table()->selectionModel()->selectedRows(NumberColumn)) {
        const QString url = index.data(UrlRole).toString();
        if (!urls.contains(url))
            urls.append(url);
    }
    if (urls.isEmpty())
        return;
    Q_EMIT markDeadRequested(urls);
    setSummary(u"Отмечено как не работает: %1"_s.arg(urls.size()));
}

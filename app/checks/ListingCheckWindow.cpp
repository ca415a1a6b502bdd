#include "checks/ListingCheckWindow.h"

#include "CsvWriter.h"
#include "ErrorReporter.h"
#include "PlainText.h"
#include "widgets/Named.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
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

} // namespace

void ListingCheckWindow::setAutoExportPath(const QString &path)
{
    autoExportPath() = path;
}

ListingCheckWindow::ListingCheckWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_check(new ListingCheck(this))
    , m_results(new QStandardItemModel(0, ColumnCount, this))
    , m_table(named(new QTableView, u"tblListingCheck"_s))
    , m_progress(named(new QProgressBar, u"pbListingCheck"_s))
    , m_summary(named(new QLabel, u"lblListingCheck"_s))
    , m_cancel(named(new QPushButton(u"Отменить"_s), u"btnCancelListingCheck"_s))
    , m_export(named(new QPushButton(u"Экспорт в CSV…"_s), u"btnExportListingCsv"_s))
{
    setObjectName(u"frmListingCheck"_s);
    setWindowTitle(u"Проверка публикации"_s);
    resize(820, 420);

    m_results->setHorizontalHeaderLabels(
        {u"№"_s, u"Адрес"_s, u"Название"_s, u"Страница с публикациями"_s, u"Результат"_s});
    m_table->setModel(m_results);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(NumberColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(AddressColumn, 220);
    m_table->setColumnWidth(NameColumn, 140);
    m_table->setColumnWidth(PageColumn, 260);
    m_table->setAccessibleName(u"Результаты проверки публикации"_s);
    m_summary->setTextFormat(Qt::PlainText);
    m_progress->setFormat(u"%v из %m"_s);
    m_progress->setAccessibleName(u"Ход проверки"_s);
    m_cancel->setEnabled(false);

    auto *close = named(new QPushButton(u"Закрыть"_s), u"btnCloseListingCheck"_s);
    auto *top = new QHBoxLayout;
    top->addWidget(m_progress, 1);
    top->addWidget(m_cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_check, &ListingCheck::resultReady, this, &ListingCheckWindow::addResult);
    connect(m_check, &ListingCheck::progress, this, [this](int completed, int total) {
        m_progress->setRange(0, qMax(1, total));
        m_progress->setValue(completed);
        m_summary->setText(u"Проверено: %1 из %2"_s.arg(completed).arg(total));
    });
    connect(m_check, &ListingCheck::finished, this, &ListingCheckWindow::onFinished);
    connect(m_cancel, &QPushButton::clicked, m_check, &ListingCheck::cancel);
    connect(m_export, &QPushButton::clicked, this, ErrorReporter::guarded(this, &ListingCheckWindow::exportClicked));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void ListingCheckWindow::start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile)
{
    m_results->removeRows(0, m_results->rowCount());
    m_found = m_notFound = m_failed = 0;
    show();
    raise();
    activateWindow();
    m_check->start(entries, folder, profile);
    m_progress->setRange(0, qMax(1, m_check->total()));
    m_progress->setValue(0);
    if (m_check->total() == 0) {
        m_summary->setText(u"Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего."_s);
        return;
    }
    m_cancel->setEnabled(true);
}

void ListingCheckWindow::addResult(const ListingCheck::Result &result)
{
    const auto item = [](const QString &text) {
        auto *it = new QStandardItem(text);
        it->setToolTip(PlainText::toolTip(text));
        return it;
    };
    m_results->appendRow({item(QString::number(result.index + 1)), item(result.url), item(result.name),
                          item(result.page), item(result.text())});
    switch (result.outcome) {
    case ListingCheck::Result::Outcome::Found:
        ++m_found;
        break;
    case ListingCheck::Result::Outcome::NotFound:
        ++m_notFound;
        break;
    case ListingCheck::Result::Outcome::Failed:
        ++m_failed;
        break;
    }
}

void ListingCheckWindow::onFinished(bool cancelled)
{
    m_cancel->setEnabled(false);
    m_summary->setText(
        (cancelled ? u"Проверка отменена. "_s : u"Проверка завершена. "_s)
        + u"Опубликовано: %1, не найдено: %2, не открылись: %3."_s.arg(m_found).arg(m_notFound).arg(m_failed));
}

Status ListingCheckWindow::exportCsv(const QString &path) const
{
    QList<QStringList> rows;
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header.append(m_results->headerData(column, Qt::Horizontal).toString());
    rows.append(header);
    for (int row = 0; row < m_results->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < ColumnCount; ++column)
            fields.append(m_results->item(row, column)->text());
        rows.append(fields);
    }
    return CsvWriter::write(path, rows);
}

void ListingCheckWindow::exportClicked()
{
    QString path = autoExportPath();
    if (path.isEmpty()) {
        path = QFileDialog::getSaveFileName(this, u"Экспорт в CSV"_s, u"Проверка публикации.csv"_s,
                                            u"Файлы CSV (*.csv)"_s);
    }
    if (path.isEmpty())
        return;
    if (const Status error = exportCsv(path))
        m_summary->setText(error->message());
    else
        m_summary->setText(u"Таблица сохранена в %1"_s.arg(QDir::toNativeSeparators(path)));
}

void ListingCheckWindow::closeEvent(QCloseEvent *event)
{
    m_check->cancel();
    QWidget::closeEvent(event);
}

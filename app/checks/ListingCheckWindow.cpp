/*
 * Shows a listing check as a table, with a row per result and a count for each outcome. start()
 * clears the counts and launches the check, addResult() fills the table as results come in, and
 * onFinished() builds the summary from the counts.
 */
#include "checks/ListingCheckWindow.h"

#include <QStandardItem>

using namespace Qt::StringLiterals;

ListingCheckWindow::ListingCheckWindow(QWidget *parent)
    : CheckWindowOf({u"frmListingCheck"_s, u"tblListingCheck"_s, u"pbListingCheck"_s, u"lblListingCheck"_s,
                     u"btnCancelListingCheck"_s, u"btnExportListingCsv"_s, u"btnCloseListingCheck"_s},
                    parent)
{
    setWindowTitle(tr("Проверка публикации"));
    resize(820, 420);
    setColumns(
        tr("Результаты проверки публикации"),
        {{u"№"_s}, {tr("Адрес"), 220}, {tr("Название"), 140}, {tr("Страница с публикациями"), 260}, {tr("Результат")}});
    connect(m_check, &ListingCheck::resultReady, this, &ListingCheckWindow::addResult);
    connect(m_check, &ListingCheck::progress, this, &ListingCheckWindow::showProgress);
    connect(m_check, &ListingCheck::finished, this, &ListingCheckWindow::onFinished);
}

void ListingCheckWindow::start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile)
{
    beginRun();
    // Cleared before the check starts, so that results are added to zero and not to the previous
    // run's counts.
    m_found = m_notFound = m_failed = 0;
    m_check->start(entries, folder, profile);
    // The check's own total decides, so it is read after start(). At zero the run is ended here
    // with an explanation.
    if (m_check->total() == 0)
        endRun(tr("Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего."));
}

void ListingCheckWindow::addResult(const ListingCheck::Result &result)
{
    appendRow({cell(QString::number(result.index + 1), result.index), cell(result.url), cell(result.name),
               cell(result.page), cell(result.text())});
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when an outcome is added.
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
    // After a cancel the counts cover only the results received: 3 of 10 entries checked add up to
    // 3.
    endRun(finishedText(
        cancelled,
        tr("Опубликовано: %1, не найдено: %2, не открылись: %3.").arg(m_found).arg(m_notFound).arg(m_failed)));
}

#include "checks/ListingCheckWindow.h"

#include <QStandardItem>

using namespace Qt::StringLiterals;

ListingCheckWindow::ListingCheckWindow(QWidget *parent)
    : CheckWindowOf({u"frmListingCheck"_s, u"tblListingCheck"_s, u"pbListingCheck"_s, u"lblListingCheck"_s,
                     u"btnCancelListingCheck"_s, u"btnExportListingCsv"_s, u"btnCloseListingCheck"_s},
                    parent)
{
    setWindowTitle(u"Проверка публикации"_s);
    resize(820, 420);
    setColumns(
        u"Результаты проверки публикации"_s,
        {{u"№"_s}, {u"Адрес"_s, 220}, {u"Название"_s, 140}, {u"Страница с публикациями"_s, 260}, {u"Результат"_s}});
    connect(m_check, &ListingCheck::resultReady, this, &ListingCheckWindow::addResult);
    connect(m_check, &ListingCheck::progress, this, &ListingCheckWindow::showProgress);
    connect(m_check, &ListingCheck::finished, this, &ListingCheckWindow::onFinished);
}

void ListingCheckWindow::start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile)
{
    beginRun();
    m_found = m_notFound = m_failed = 0;
    m_check->start(entries, folder, profile);
    if (m_check->total() == 0)
        endRun(u"Нет каталогов со страницей публикаций и статусом «отправлено»: проверять нечего."_s);
}

void ListingCheckWindow::addResult(const ListingCheck::Result &result)
{
    appendRow({cell(QString::number(result.index + 1), result.index), cell(result.url), cell(result.name),
               cell(result.page), cell(result.text())});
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
    endRun(finishedText(
        cancelled,
        u"Опубликовано: %1, не найдено: %2, не открылись: %3."_s.arg(m_found).arg(m_notFound).arg(m_failed)));
}

#include "StatusExport.h"

using namespace Qt::StringLiterals;

namespace StatusExport {

QStringList header()
{
    return {u"Адрес"_s, u"Статус"_s, u"Дата статуса"_s, u"Ответ или страница с публикацией"_s,
            u"Последняя проверка публикации"_s};
}

QList<QStringList> rows(const QList<TRSSAgregator> &entries, const SubmissionStatusStore::Statuses &statuses)
{
    const auto day = [](const QDate &date) { return date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : QString(); };
    QList<QStringList> table;
    table.reserve(entries.size() + 1);
    table.append(header());
    for (const TRSSAgregator &entry : entries) {
        const SubmissionStatus status = statuses.value(entry.url);
        table.append({entry.url, SubmissionStatus::text(status.state), status.isNone() ? QString() : day(status.date),
                      status.page, day(status.checked)});
    }
    return table;
}

} // namespace StatusExport

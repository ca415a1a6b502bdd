/*
 * Builds the status table as lists of cells, one list per row. rows() joins the entries with their
 * statuses and history by url, and profileRows() calls it for each profile and puts the profile's
 * name before each row. The columns of header() and the cells appended in rows() must stay in the
 * same order.
 */
#include "StatusExport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace StatusExport {

QStringList header()
{
    return {QCoreApplication::translate("StatusExport", "Адрес"),
            QCoreApplication::translate("StatusExport", "Название"),
            QCoreApplication::translate("StatusExport", "Статус"),
            QCoreApplication::translate("StatusExport", "Дата статуса"),
            QCoreApplication::translate("StatusExport", "Ответ или страница с публикацией"),
            QCoreApplication::translate("StatusExport", "Последняя проверка публикации")};
}

QList<QStringList> rows(const QList<TRSSAgregator> &entries, const SubmissionStatusStore::Statuses &statuses,
                        const SubmissionStatusStore::History &history)
{
    const auto day = [](const QDate &date) { return date.isValid() ? date.toString(u"dd.MM.yyyy"_s) : QString(); };
    QList<QStringList> table;
    table.reserve(entries.size() + 1);
    table.append(header());
    for (const TRSSAgregator &entry : entries) {
        const SubmissionStatus status = statuses.value(entry.url);
        QString page = status.page;
        if (page.isEmpty() && !status.isNone()) {
            // The last change stands in for a missing page only when it led to the state the entry
            // has now. If the status was since set to another state without a history entry, the
            // old answer would belong to the wrong state, so the cell stays empty.
            const QList<SubmissionChange> changes = history.value(entry.url);
            if (!changes.isEmpty() && changes.last().state == status.state)
                page = changes.last().answer;
        }
        table.append({entry.url, entry.name, SubmissionStatus::text(status.state),
                      status.isNone() ? QString() : day(status.date), page, day(status.checked)});
    }
    return table;
}

QList<QStringList> profileRows(const QList<TRSSAgregator> &entries, const QList<ProfilePart> &profiles)
{
    QList<QStringList> table{QStringList{QCoreApplication::translate("StatusExport", "Блог")} + header()};
    // One shared header plus a row per entry and profile: 2 profiles with 3 entries make 7 rows.
    table.reserve(1 + profiles.size() * entries.size());
    for (const ProfilePart &profile : profiles) {
        const QList<QStringList> part = rows(entries, profile.record.statuses, profile.record.history);
        // Starts at 1 because row 0 of each part is the header that rows() adds, already in the
        // table with the "Блог" column.
        for (qsizetype i = 1; i < part.size(); ++i)
            table.append(QStringList{profile.name} + part[i]);
    }
    return table;
}

} // namespace StatusExport

#pragma once

#include "SubmissionStatusStore.h"
#include "TRSSAgregator.h"

#include <QList>
#include <QStringList>

// The table "Экспорт статусов в CSV…" writes: one row per catalogue entry, in catalogue order, with its
// status as the status file has it. Dates are written as the list shows them (dd.MM.yyyy).
namespace StatusExport {

// Адрес, Статус, Дата статуса, Ответ или страница с публикацией, Последняя проверка публикации.
QStringList header();

// The header, then a row for each of `entries`; an entry without a status has empty cells after its address.
// The page column holds the status's page or else the answer of the entry's last change in `history`.
QList<QStringList> rows(const QList<TRSSAgregator> &entries, const SubmissionStatusStore::Statuses &statuses,
                        const SubmissionStatusStore::History &history = {});

// One blog profile's part of a table of several: its name and its record.
struct ProfilePart
{
    QString name;
    SubmissionStatusStore::Record record;
};

// The same table for several blog profiles, one after the other, with the profile's name in a first
// column "Блог".
QList<QStringList> profileRows(const QList<TRSSAgregator> &entries, const QList<ProfilePart> &profiles);

} // namespace StatusExport

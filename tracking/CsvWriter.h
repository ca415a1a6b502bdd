#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractItemModel;

namespace CsvWriter {

// Comma-separated text with CRLF line ends, every field in double quotes (quotes inside doubled),
// UTF-8 with a byte-order mark so spreadsheet programs read the Cyrillic text right. A field that a
// spreadsheet would take for a formula (starting with =, +, -, @, tab or CR) gets a leading '.
QByteArray text(const QList<QStringList> &rows);

// Writes text(rows) to `path` as one complete new file. A refused write names the file on the first line of
// its error and gives the system's reason apart.
Status write(const QString &path, const QList<QStringList> &rows);

// Writes `model` as it is shown: its horizontal header, then the display text of each row in the model's
// order (a sorting proxy's rows as sorted).
Status writeModel(const QString &path, const QAbstractItemModel &model);

} // namespace CsvWriter

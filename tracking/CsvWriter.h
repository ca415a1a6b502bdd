#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace CsvWriter {

// Comma-separated text with CRLF line ends, every field in double quotes (quotes inside doubled),
// UTF-8 with a byte-order mark so spreadsheet programs read the Cyrillic text right. A field that a
// spreadsheet would take for a formula (starting with =, +, -, @, tab or CR) gets a leading '.
QByteArray text(const QList<QStringList> &rows);

// Writes text(rows) to `path` as one complete new file. Returns the error text on failure.
Status write(const QString &path, const QList<QStringList> &rows);

} // namespace CsvWriter

/*
 * Turns rows of strings, or the contents of a Qt item model, into CSV bytes and saves them.
 * writeModel collects the header and the display texts into rows and hands them to write, which
 * encodes them with text and passes the bytes to AtomicFile. Nothing is kept between calls, and an
 * empty Status means success.
 */
#include "CsvWriter.h"

#include "AtomicFile.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Spreadsheet programs read a cell that starts with one of these as a formula (a catalogue address
// "=HYPERLINK(...)" would become a live link); a leading apostrophe makes them take it as text.
bool startsFormula(const QString &field)
{
    static constexpr QStringView starters = u"=+-@\t\r";
    return !field.isEmpty() && starters.contains(field.front());
}

} // namespace

QByteArray CsvWriter::text(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (QString field : row) {
            // The apostrophe goes in before the quoting, so it lands inside the quotes: the field
            // -5 comes out as "'-5". The loop variable is a copy, so the caller's rows stay as
            // they were.
            if (startsFormula(field))
                field.prepend(u'\'');
            fields.append(u'"' + field.replace(u'"', u"\"\""_s) + u'"');
        }
        out += fields.join(u',') + u"\r\n"_s;
    }
    return "\xEF\xBB\xBF" + out.toUtf8();
}

Status CsvWriter::write(const QString &path, const QList<QStringList> &rows)
{
    // A Status that holds a value is an error, so this branch runs only on failure.
    if (Status refused = AtomicFile::write(path, text(rows)))
        return Error(
            Error::Kind::WriteRefused,
            QCoreApplication::translate("CsvWriter", "Не удалось записать %1").arg(QDir::toNativeSeparators(path)),
            refused->reason());
    return std::nullopt;
}

Status CsvWriter::writeModel(const QString &path, const QAbstractItemModel &model)
{
    // Read once, so the header and each row get the same number of fields.
    const int columns = model.columnCount();
    QList<QStringList> rows;
    rows.reserve(model.rowCount() + 1);
    QStringList header;
    for (int column = 0; column < columns; ++column)
        header.append(model.headerData(column, Qt::Horizontal).toString());
    rows.append(header);
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < columns; ++column)
            fields.append(model.index(row, column).data(Qt::DisplayRole).toString());
        rows.append(fields);
    }
    return write(path, rows);
}

#include "CsvWriter.h"

#include "AtomicFile.h"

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
    if (Status refused = AtomicFile::write(path, text(rows)))
        return Error(Error::Kind::WriteRefused,
                     u"Не удалось записать %1: %2"_s.arg(QDir::toNativeSeparators(path), refused->reason()));
    return std::nullopt;
}

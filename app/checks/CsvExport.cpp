/*
 * Asks for a file name and writes a table there as CSV. Both save() overloads leave the dialog and
 * the error message to saveWith() and differ only in the writer they pass.
 */
#include "checks/CsvExport.h"

#include "CsvWriter.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/FileDialog.h"

#include <QCoreApplication>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString saveWith(QWidget *parent, const QString &caption, const QString &fileName,
                 const std::function<Status(const QString &)> &write)
{
    const QString path = FileDialog::getSaveFileName(parent, caption, fileName,
                                                     QCoreApplication::translate("CsvExport", "Файлы CSV (*.csv)"));
    // An empty result means that nothing was saved, whether the dialog was cancelled or the write
    // failed; a failure has already been shown, so callers need not report it.
    if (path.isEmpty())
        return {};
    if (const Status error = write(path)) {
        ErrorPresenter::show(parent, *error);
        return {};
    }
    return path;
}

} // namespace

namespace CsvExport {

QString save(QWidget *parent, const QString &caption, const QString &fileName, const QList<QStringList> &rows)
{
    // Capturing by reference is enough, because saveWith() calls the writer before it returns.
    return saveWith(parent, caption, fileName, [&rows](const QString &path) { return CsvWriter::write(path, rows); });
}

QString save(QWidget *parent, const QString &caption, const QString &fileName, const QAbstractItemModel &model)
{
    return saveWith(parent, caption, fileName,
                    [&model](const QString &path) { return CsvWriter::writeModel(path, model); });
}

} // namespace CsvExport

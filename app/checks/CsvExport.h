#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QWidget;

// Every export to CSV: asks for a file name with `fileName` suggested, writes there, and returns the path
// written. Empty when the author cancels, or when the write is refused; that is shown in a message box on
// `parent`, the file on its first line and the system's reason on the next.
namespace CsvExport {

QString save(QWidget *parent, const QString &caption, const QString &fileName, const QList<QStringList> &rows);
// The model as shown: header first, rows in the model's order.
QString save(QWidget *parent, const QString &caption, const QString &fileName, const QAbstractItemModel &model);

} // namespace CsvExport

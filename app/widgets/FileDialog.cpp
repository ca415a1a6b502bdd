/*
 * Wraps Qt's file dialogs with one stored name that, when set, answers the next request instead.
 */
#include "widgets/FileDialog.h"

#include <QFileDialog>

#include <utility>

namespace {

QString &nextFileName()
{
    static QString name;
    return name;
}

} // namespace

namespace FileDialog {

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter)
{
    // exchange() empties the slot as it returns the name, so the following call opens a dialog.
    // Both functions share the slot: whichever is called first uses it up.
    if (!nextFileName().isEmpty())
        return std::exchange(nextFileName(), QString());
    return QFileDialog::getSaveFileName(parent, caption, fileName, filter);
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (!nextFileName().isEmpty())
        return std::exchange(nextFileName(), QString());
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setNextFileName(const QString &fileName)
{
    nextFileName() = fileName;
}

} // namespace FileDialog

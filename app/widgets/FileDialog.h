#pragma once

#include <QString>

class QWidget;

// The file dialogs the program asks with. A test names the file the next dialog would return, so that no
// test waits on a dialog.
namespace FileDialog {

// The name of a file to write, asked on `parent` with `fileName` suggested; empty when the author cancels.
// A name given to setNextFileName() is returned instead, once, and no dialog opens.
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter);

// The name of an existing file to read, asked on `parent` from `folder`; empty when the author cancels. A
// name given to setNextFileName() is returned instead, as above.
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

void setNextFileName(const QString &fileName);

} // namespace FileDialog

#pragma once

#include <QString>

class QWidget;

namespace MessageBox {

// "Tarvelo.exe" gives "Tarvelo": the file name up to its first ".", every letter after the first in lower case.
QString applicationTitleFor(const QString &executableFileName);
QString applicationTitle();

// The one condition the program reports itself. Modal, centred on the screen, no icon, one "OK" button
// that Enter and Esc both press.
void showMissingSettingsFile();

// A yes/no question, modal on `parent`. "Да" is the default button (Enter) and "Нет" the escape button.
bool ask(QWidget *parent, const QString &text);
// A problem with what the user asked for, modal on `parent`, with one "OK" button.
void showWarning(QWidget *parent, const QString &text);

} // namespace MessageBox

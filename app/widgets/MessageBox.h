#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace MessageBox {

// "Tarvelo.exe" gives "Tarvelo": the file name up to its first ".", every letter after the first in lower case.
QString applicationTitleFor(const QString &executableFileName);
QString applicationTitle();

// The one condition the program reports itself. Modal, centred on the screen, no icon, an "OK" button
// that Enter and Esc both press, and with `offerCreate` a second button "Создать из примера". Returns
// whether that button was pressed.
bool showMissingSettingsFile(bool offerCreate = false);

// A yes/no question, modal on `parent`. "Да" is the default button (Enter) and "Нет" the escape button.
bool ask(QWidget *parent, const QString &text);
// A question with the given buttons, modal on `parent`: the first is the default button (Enter), the last
// the escape button. Returns the index of the button pressed.
int choose(QWidget *parent, const QString &text, const QStringList &buttons);
// A problem with what the user asked for, modal on `parent`, with one "OK" button.
void showWarning(QWidget *parent, const QString &text);

} // namespace MessageBox

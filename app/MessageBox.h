#pragma once

#include <QString>

namespace MessageBox {

// "Tarvelo.exe" gives "Tarvelo": the file name up to its first ".", every letter after the first in lower case.
QString applicationTitleFor(const QString &executableFileName);
QString applicationTitle();

// The one condition the program reports itself. Modal, centred on the screen, no icon, one "OK" button
// that Enter and Esc both press.
void showMissingSettingsFile();

} // namespace MessageBox

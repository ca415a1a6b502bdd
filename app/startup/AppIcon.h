#pragma once

#include <QIcon>

namespace AppIcon {

// The program's icon, in the sizes the desktop uses; the same drawing as the installed theme icon.
QIcon icon();

} // namespace AppIcon

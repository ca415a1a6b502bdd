/*
 * Builds one icon from the 48, 128 and 256 pixel PNGs in the program's resources.
 */
#include "startup/AppIcon.h"

using namespace Qt::StringLiterals;

namespace AppIcon {

QIcon icon()
{
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(u":/app/icons/org.example.Tarvelo-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

} // namespace AppIcon

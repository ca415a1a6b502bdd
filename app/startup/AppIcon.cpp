#include "startup/AppIcon.h"

#include <QCoreApplication>

#include <optional>

using namespace Qt::StringLiterals;

namespace AppIcon {

QIcon icon()
{
    // Decoding the images is the dear part: the windows of one run share them, until the application ends.
    static std::optional<QIcon> shared;
    if (!shared) {
        shared.emplace();
        for (const int size : {48, 128, 256})
            shared->addFile(u":/app/icons/org.example.Tarvelo-%1.png"_s.arg(size), QSize(size, size));
        qAddPostRoutine([] { shared.reset(); });
    }
    return *shared;
}

} // namespace AppIcon

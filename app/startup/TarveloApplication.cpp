/*
 * Gives the application its identity and icon, and stops exceptions at event delivery, before they
 * unwind into Qt's event loop.
 */
#include "startup/TarveloApplication.h"

#include "ErrorReporter.h"
#include "startup/AppIcon.h"

#include <exception>

TarveloApplication::TarveloApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setIdentity();
    setWindowIcon(AppIcon::icon());
    setDesktopFileName(QStringLiteral("org.example.Tarvelo"));
}

void TarveloApplication::setIdentity()
{
    setApplicationName(QStringLiteral("Tarvelo"));
    setApplicationVersion(QStringLiteral(TARVELO_VERSION));
}

bool TarveloApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ErrorReporter::report(error);
    } catch (...) {
        ErrorReporter::reportUnknown();
    }
    // After an exception the event counts as not handled, whatever the receiver had done by then.
    return false;
}

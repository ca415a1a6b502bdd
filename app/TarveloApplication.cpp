/*
 * Wraps event delivery so that an exception leaving an event handler is reported there and the
 * failed event counts as not handled.
 */
#include "TarveloApplication.h"

#include "ErrorReporter.h"

#include <exception>

TarveloApplication::TarveloApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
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
    return false;
}

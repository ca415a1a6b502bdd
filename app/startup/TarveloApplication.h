#pragma once

#include <QApplication>

// The last net under the handlers' own guard (ErrorReporter::guard): catches what still escapes an event
// handler, hands it to the error reporter and keeps the program running.
class TarveloApplication final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TarveloApplication)

public:
    TarveloApplication(int &argc, char **argv);

    // The name (which also names the configuration folder) and the version; needs no application object.
    static void setIdentity();

    bool notify(QObject *receiver, QEvent *event) override;
};

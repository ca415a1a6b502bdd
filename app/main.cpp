#include "CrashReporter.h"
#include "SettingsPath.h"
#include "TarveloApplication.h"
#include "Translations.h"
#include "uAbout.h"
#include "uMain.h"

int main(int argc, char *argv[])
{
    TarveloApplication app(argc, argv);
    Translations::install();
    // Before the window: its creation already reads the settings file.
    CrashReporter::instance().installFatalHandlers();
    TfrmMain frmMain(SettingsPath::defaultFilePath());
    new TAboutBox(&frmMain); // hidden until the About menu item; owned by the window
    frmMain.show();
    return app.exec();
}

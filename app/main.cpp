#include "CommandLine.h"
#include "CrashReporter.h"
#include "InstalledLayout.h"
#include "SettingsLocation.h"
#include "TarveloApplication.h"
#include "Translations.h"
#include "uAbout.h"
#include "uMain.h"

int main(int argc, char *argv[])
{
    TarveloApplication::setIdentity();
    if (const std::optional<int> exitCode = CommandLine::answer(argc, argv))
        return *exitCode;
    TarveloApplication app(argc, argv);
    Translations::install();
    const SettingsLocation settings = InstalledLayout::settingsLocation();
    if (settings.isFound())
        CrashReporter::instance().setLogFolder(settings.folder());
    // Before the window: its creation already reads the settings file.
    CrashReporter::instance().installFatalHandlers();
    TfrmMain frmMain(settings);
    new TAboutBox(&frmMain); // hidden until the About menu item; owned by the window
    frmMain.show();
    return app.exec();
}

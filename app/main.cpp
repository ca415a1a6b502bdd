#include "CrashReporter.h"
#include "SettingsLocation.h"
#include "startup/CommandLine.h"
#include "startup/InstalledLayout.h"
#include "startup/TarveloApplication.h"
#include "startup/Translations.h"
#include "window/uAbout.h"
#include "window/uMain.h"

int main(int argc, char *argv[])
{
    TarveloApplication::setIdentity();
    if (const std::optional<int> exitCode = CommandLine::answer(argc, argv))
        return *exitCode;
    TarveloApplication app(argc, argv);
    Translations::install(Translations::choose(app.arguments()));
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

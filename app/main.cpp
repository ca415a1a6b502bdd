#include "SettingsPath.h"
#include "TarveloApplication.h"
#include "uMain.h"

int main(int argc, char *argv[])
{
    TarveloApplication app(argc, argv);
    TfrmMain frmMain(SettingsPath::defaultFilePath());
    frmMain.show();
    return app.exec();
}

/*
 * Chooses the settings location from the program's folder, the user's configuration folder and the
 * sample's path, and tells whether the program runs from its build folder.
 */
#include "InstalledLayout.h"

#include "SampleSettings.h"
#include "SettingsLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace InstalledLayout {

SettingsLocation settingsLocation()
{
    const QString executableDir = QCoreApplication::applicationDirPath();
    return SettingsLocation::forFolders(
        executableDir, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
        SampleSettings::installedSamplePath(executableDir), runsFromBuild(executableDir));
}

bool runsFromBuild(const QString &executableDir)
{
    const QString buildDir = QFileInfo(QStringLiteral(TARVELO_BUILD_APP_DIR)).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; without the first test two
    // missing folders would compare equal.
    return !buildDir.isEmpty() && QFileInfo(executableDir).canonicalFilePath() == buildDir;
}

} // namespace InstalledLayout

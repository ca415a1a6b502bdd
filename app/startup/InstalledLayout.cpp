/*
 * Settles the places for the settings file from the executable's folder and the user's
 * configuration folder.
 */
#include "startup/InstalledLayout.h"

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
#ifdef Q_OS_WIN
    // Windows copies are portable: the settings file lives beside the executable only.
    const QString configDir;
#else
    // This path ends in the application name, so setIdentity() must have run.
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
    return SettingsLocation::forFolders(executableDir, configDir, SampleSettings::samplePath(executableDir),
                                        runsFromBuild(executableDir));
}

bool runsFromBuild(const QString &executableDir)
{
    const QString buildDir = QFileInfo(QStringLiteral(TARVELO_BUILD_APP_DIR)).canonicalFilePath();
    // canonicalFilePath() resolves links and is empty for a missing path; without the first test,
    // two missing folders would compare equal.
    return !buildDir.isEmpty() && QFileInfo(executableDir).canonicalFilePath() == buildDir;
}

} // namespace InstalledLayout

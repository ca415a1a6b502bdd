/*
 * Builds the settings file's path beside the executable and tests paths for a real file.
 */
#include "SettingsPath.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SettingsPath {

QString defaultFilePath()
{
    return QCoreApplication::applicationDirPath() + u'/' + QStringView(FileName);
}

bool isPresent(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows symbolic links, so a dangling one counts as absent.
    return info.exists() && !info.isDir();
}

} // namespace SettingsPath

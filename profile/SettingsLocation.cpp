/*
 * Works out which settings file is in use by testing the search paths in order each time it is
 * asked. No result is stored, so the path and the folder can change between two calls. The place
 * for a new file is fixed at construction and plays no part in the search.
 */
#include "SettingsLocation.h"

#include "SettingsPath.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString settingsFileIn(const QString &folder)
{
    return QDir(folder).filePath(QString::fromUtf16(SettingsPath::FileName));
}

} // namespace

SettingsLocation::SettingsLocation(const QString &filePath)
    : m_searchPaths{filePath}
    , m_createPath(filePath)
{
}

SettingsLocation::SettingsLocation(const QStringList &searchPaths, const QString &createPath, const QString &samplePath)
    : m_searchPaths(searchPaths)
    , m_createPath(createPath)
    , m_samplePath(samplePath)
{
}

SettingsLocation SettingsLocation::forFolders(const QString &executableDir, const QString &configDir,
                                              const QString &samplePath, bool runsFromBuild)
{
    const QString besideExecutable = settingsFileIn(executableDir);
    QStringList searchPaths{besideExecutable};
    if (!configDir.isEmpty())
        searchPaths.append(settingsFileIn(configDir));
    const bool besideWritable = runsFromBuild && QFileInfo(executableDir).isWritable();
    // searchPaths.last() is the configDir entry here: the other branch has already taken the case
    // where configDir is empty and nothing was appended.
    const QString createPath = besideWritable || configDir.isEmpty() ? besideExecutable : searchPaths.last();
    return {searchPaths, createPath, samplePath};
}

QString SettingsLocation::filePath() const
{
    for (const QString &path : m_searchPaths) {
        if (SettingsPath::isPresent(path))
            return path;
    }
    // value(0) gives an empty string for an empty list, where first() would be invalid.
    return m_searchPaths.value(0);
}

bool SettingsLocation::isFound() const
{
    // Tested again because filePath() also returns a path when nothing was found.
    return SettingsPath::isPresent(filePath());
}

QString SettingsLocation::folder() const
{
    return QFileInfo(filePath()).absolutePath();
}

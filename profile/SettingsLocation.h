#pragma once

#include <QString>
#include <QStringList>

// Where the settings file is looked for, in order, and where the sample may be written when it is nowhere.
// The file is searched for anew on every use, so one that appears or goes away while the program runs is
// noticed at the next load or save.
class SettingsLocation final
{
public:
    // One fixed place, which is also where a file made from the sample would go.
    SettingsLocation(const QString &filePath); // NOLINT(google-explicit-constructor): a path is a location
    SettingsLocation(const QStringList &searchPaths, const QString &createPath, const QString &samplePath);

    // Beside the executable first (the portable way), then Tarvelo.ini in `configDir`. The sample is written
    // into `configDir`, or beside the executable when the program runs from its build folder and may write
    // there.
    static SettingsLocation forFolders(const QString &executableDir, const QString &configDir,
                                       const QString &samplePath, bool runsFromBuild);

    const QStringList &searchPaths() const { return m_searchPaths; }
    // The first search path where the file is present; without one, the first search path, so that loading
    // and saving find nothing there and report the missing file.
    QString filePath() const;
    bool isFound() const;
    // The folder that everything kept next to the settings file goes to.
    QString folder() const;

    const QString &createPath() const { return m_createPath; }
    const QString &samplePath() const { return m_samplePath; }

private:
    QStringList m_searchPaths;
    QString m_createPath;
    QString m_samplePath;
};

#pragma once

class SettingsLocation;
class QString;

// Where this copy of the program keeps its files, from where its executable runs.
namespace InstalledLayout {

// Tarvelo.ini beside the executable, else (not on Windows) in the user's configuration folder; the sample
// that came with the program; and where that sample goes on request (beside the executable only for a
// build folder, or on Windows).
SettingsLocation settingsLocation();

// Whether the executable runs from the build folder it was built in.
bool runsFromBuild(const QString &executableDir);

} // namespace InstalledLayout

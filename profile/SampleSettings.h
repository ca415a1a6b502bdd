#pragma once

#include "Result.h"

#include <QString>

#include <optional>

// The sample settings file that comes with the program, and the demo pages its catalogue points at.
namespace SampleSettings {

// The folder beside the sample that holds the demo pages; it is copied along with the sample.
inline constexpr char16_t DemoFolder[] = u"demo";

// The copy built into the program's resources, with its demo folder beside it: a lone executable can
// still write the sample.
inline constexpr char16_t BuiltInPath[] = u":/sample/Tarvelo.ini";

// The installed sample: share/tarvelo/Tarvelo.ini next to the executable's bin folder (an install, or the
// build folder, which mirrors that layout), else in the system's data folders. Empty when there is none.
QString installedSamplePath(const QString &executableDir);
// The installed sample when there is one, else the built-in one.
QString samplePath(const QString &executableDir);

// Writes the sample to `targetPath`, creating its folder, and copies the demo pages beside it. Refuses to
// replace an existing settings file; demo pages already there are kept. Returns the error on failure.
Status create(const QString &samplePath, const QString &targetPath);

} // namespace SampleSettings

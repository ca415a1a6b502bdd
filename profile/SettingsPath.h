#pragma once

#include <QString>

namespace SettingsPath {

inline constexpr char16_t FileName[] = u"Tarvelo.ini";

// Tarvelo.ini in the directory of the running executable; the name does not follow the executable's.
QString defaultFilePath();

// The file counts as present only when an entry of that name exists and is not a directory.
bool isPresent(const QString &path);

} // namespace SettingsPath

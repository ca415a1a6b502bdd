#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace AtomicFile {

// Replaces the file at `path` with `bytes` in one step (a complete new copy, then a rename), keeping the
// permissions of the file it replaces. On failure the old file stays and the system's reason is returned.
std::optional<QString> write(const QString &path, const QByteArray &bytes);

} // namespace AtomicFile

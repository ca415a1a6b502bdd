#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Replaces the file at `path` with `bytes` in one step (a complete new copy, then a rename), keeping the
// permissions of the file it replaces. On failure the old file stays, and the error (kind WriteRefused)
// carries the system's reason.
Status write(const QString &path, const QByteArray &bytes);

} // namespace AtomicFile

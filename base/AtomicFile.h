#pragma once

#include "Result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <functional>

class QFile;

namespace AtomicFile {

// Replaces the file at `path` with `bytes` in one step (a complete new copy, then a rename), keeping the
// permissions of the file it replaces. A symbolic link at `path` is followed: its target is replaced. On
// failure the old file stays, and the error (kind WriteRefused) carries the system's reason.
Status write(const QString &path, const QByteArray &bytes);
// The same, for bytes that `produce` writes into the new copy as it makes them; it returns false when a
// write into the device failed.
Status write(const QString &path, const std::function<bool(QIODevice &)> &produce);
// As write(path, bytes), running `beforeReplace` once the new copy is complete, right before it takes the
// file's place. An error from it is returned as it is, and the file is left as it was.
Status write(const QString &path, const QByteArray &bytes, const std::function<Status()> &beforeReplace);

// As write(), for a file whose name the program makes up beside another (a backup, a log): whatever stands
// at `path` itself is replaced, a symbolic link included, and never what a link points to. The new file
// gets `permissions`.
Status replace(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions);
// The same with the content of `source`, open for reading, from where it stands to its end. Where the
// system can, it copies within the file system without the content passing through this process.
Status replaceWithCopy(const QString &path, QFile &source, QFileDevice::Permissions permissions);

} // namespace AtomicFile

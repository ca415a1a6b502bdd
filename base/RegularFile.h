#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

class QFile;

// Reading files that the user or another program may have replaced by something else: a FIFO would block
// the reader for ever, a device may never end, a directory has no content. Only regular files are opened.
namespace RegularFile {

enum class Kind { Missing, Regular, Directory, Fifo, Device, Socket, Other };

// What `path` names, after following symbolic links. Never opens it.
Kind kindOf(const QString &path);

// Whether something other than a regular file stands at `path` itself: a symbolic link (even one to a
// regular file, or to nothing), a folder, a FIFO and so on. Links are not followed; nothing is opened.
bool isTakenByOther(const QString &path);

// "папка", "именованный канал (FIFO)" and so on, for messages.
QString kindName(Kind kind);

// Where a large file's content goes. Large pages make the read of a large settings file at the start about
// twice as fast; but a block asked for them may make the system gather free memory into large pages first,
// which at a hundred megabytes read again and again (the status file) at times takes longer than the read.
enum class Memory { Ordinary, LargePages };

// The whole content of `path`, or the reason it was not read: "это не обычный файл, а <kind>" for anything
// but a regular file, else the system's reason.
Result<QByteArray> readAll(const QString &path, Memory memory = Memory::Ordinary);

// Opens `path` into `file` for reading, or says why not, as readAll() does.
Status openForReading(const QString &path, QFile &file);

} // namespace RegularFile

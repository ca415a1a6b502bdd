#pragma once

#include "Result.h"

#include <QObject>
#include <QString>

#include <optional>

// Backups of the files the program rewrites, beside each file: "<file>.bak" the newest generation, then
// "<file>.bak.1" … "<file>.bak.4", older each. A generation is taken before the first write of a file in a
// program run (keepPrevious) and before every write that removes or replaces entries (keepGeneration), so
// a bad edit made through the program can be undone by copying a backup back.
namespace FileBackup {

// Tells of a backup that was left unmade while the write of its file went on. Emitted on the thread that
// writes, so receivers in the window are connected with a context object.
class Notices final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Notices)

public:
    Notices() = default;

Q_SIGNALS:
    // "Резервная копия не создана: Tarvelo.ini.bak — не обычный файл"
    void skipped(const QString &message);
};

Notices *notices();

// The generations kept: "<file>.bak" and "<file>.bak.1" … "<file>.bak.<Generations - 1>".
constexpr int Generations = 5;

// The backup's path for `path`: its newest generation, or with `generation` > 0 an older one.
QString backupPath(const QString &path, int generation = 0);

// Called right before `path` is written. The first time in this run, copies the file as it is now to its
// backup (replacing an older backup in one step); later calls, and a file that does not exist yet, copy
// nothing. Something other than a regular file at the backup's path (a symbolic link, a folder, a FIFO) is
// left alone: no backup is made this run, notices() tells so, and the file may be written. Returns the
// error when the backup could not be made otherwise; the file is then not to be written either, and the
// next call tries again.
Status keepPrevious(const QString &path);

// Called right before a write of `path` that removes or replaces entries: takes a generation whether or not
// the file was backed up in this run, the oldest one dropping out. Errors and names taken by something
// other than a regular file as keepPrevious.
Status keepGeneration(const QString &path);

// Replaces `path` with `bytes` (AtomicFile::write) and takes a generation of it as keepGeneration does,
// `current` being its bytes now. Where the file has no other name, the generation is the file itself, left
// under the backup's name by the rename that puts the new file in its place, so nothing is copied; else it
// is written from `current`. A generation that cannot be taken stops the write, with asRefusedWrite()'s error.
Status writeKeepingGeneration(const QString &path, const QByteArray &current, const QByteArray &bytes);

// The error of a write of `path` that did not go on because its backup failed with `backup`. The backup is
// written beside the file, so what refused it would refuse the file too: said as one.
Error asRefusedWrite(const QString &path, const Error &backup);

// Forgets which files were backed up, as a new program run would. For tests.
void startNewRun();

} // namespace FileBackup

#pragma once

#include "Result.h"

#include <QObject>
#include <QString>

#include <optional>

// One generation of backup for the files the program rewrites: before the first write of a file in a
// program run, its previous version is copied to "<file>.bak" beside it, so a bad edit made through the
// program can be undone by copying the backup back.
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

// The backup's path for `path`.
QString backupPath(const QString &path);

// Called right before `path` is written. The first time in this run, copies the file as it is now to its
// backup (replacing an older backup in one step); later calls, and a file that does not exist yet, copy
// nothing. Something other than a regular file at the backup's path (a symbolic link, a folder, a FIFO) is
// left alone: no backup is made this run, notices() tells so, and the file may be written. Returns the
// error when the backup could not be made otherwise; the file is then not to be written either, and the
// next call tries again.
Status keepPrevious(const QString &path);

// Forgets which files were backed up, as a new program run would. For tests.
void startNewRun();

} // namespace FileBackup

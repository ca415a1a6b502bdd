#pragma once

#include "Result.h"

#include <QString>

#include <optional>

// One generation of backup for the files the program rewrites: before the first write of a file in a
// program run, its previous version is copied to "<file>.bak" beside it, so a bad edit made through the
// program can be undone by copying the backup back.
namespace FileBackup {

// The backup's path for `path`.
QString backupPath(const QString &path);

// Called right before `path` is written. The first time in this run, copies the file as it is now to its
// backup (replacing an older backup in one step); later calls, and a file that does not exist yet, copy
// nothing. Returns the error when the backup could not be made; the file is then not to be written
// either, and the next call tries again.
Status keepPrevious(const QString &path);

// Forgets which files were backed up, as a new program run would. For tests.
void startNewRun();

} // namespace FileBackup

/*
 * Undo and redo share one routine: it compares the file's bytes with those expected, backs the
 * file up and only then rewrites it. The first failure skips the steps after it, and one of the
 * two callbacks reports the outcome.
 */
#include "catalogue/SettingsFileChange.h"

#include "AtomicFile.h"
#include "Error.h"
#include "FileBackup.h"
#include "RegularFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

SettingsFileChange::SettingsFileChange(const QString &path, QByteArray before, QByteArray after, const QString &text,
                                       Restored restored, Failed failed)
    : QUndoCommand(text)
    , m_path(path)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_restored(std::move(restored))
    , m_failed(std::move(failed))
{
}

void SettingsFileChange::redo()
{
    // QUndoStack::push() calls redo() at once; m_done is still true then, so nothing is written.
    // undo() clears it, and the next redo() writes.
    if (m_done)
        return;
    replace(m_before, m_after);
    m_done = true;
}

void SettingsFileChange::undo()
{
    replace(m_after, m_before);
    m_done = false;
}

void SettingsFileChange::replace(const QByteArray &expected, const QByteArray &bytes)
{
    const Result<QByteArray> current = RegularFile::readAll(m_path);
    // A failed read counts as a changed file.
    const bool unchanged = current && current.value() == expected;
    Status error;
    if (!unchanged)
        error = Error(Error::Kind::InvalidInput,
                      tr("Отмена невозможна: файл %1 изменён вне программы").arg(QDir::toNativeSeparators(m_path)));
    if (!error)
        error = FileBackup::keepPrevious(m_path);
    if (!error)
        error = AtomicFile::write(m_path, bytes);
    if (error) {
        // The stack deletes an obsolete command only after undo() or redo() returns, so the
        // members stay usable here.
        setObsolete(true);
        if (m_failed)
            m_failed(error->text());
        return;
    }
    if (m_restored)
        m_restored();
}

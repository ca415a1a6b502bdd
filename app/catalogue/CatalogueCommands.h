#pragma once

#include "CatalogueEditor.h"
#include "Error.h"
#include "TRSSAgregator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include <optional>

class SettingsDocument;
class SettingsFileCommand;
class QWidget;

// The window's commands that change the catalogue in the settings file: add an entry (or update the one
// with the same address, when the user agrees) and remove some. The document is read again by whoever
// shows the catalogue. They ask and warn through dialogs on
// `dialogParent`. A write the system refuses is an ordinary failure, not a fault: it is shown in a
// warning with the system's reason, like every other refusal.
class CatalogueCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatalogueCommands)

public:
    CatalogueCommands(const SettingsDocument &document, SettingsFileCommand *settingsFile, QWidget *dialogParent,
                      QObject *parent = nullptr);

    // Writes `entry` as a new section, or over the keys of the last section with its url once the user
    // says so. Returns true when the file changed.
    bool add(const TRSSAgregator &entry);
    // Removes the last section with each entry's url, after the user confirms (the question names the
    // entry, or how many there are). Returns what changed when the file did. The removal is one step of
    // `history` (setHistory), whose undo puts the file back as it was.
    std::optional<CatalogueEditor::Removal> remove(const QList<TRSSAgregator> &entries);
    void setHistory(QUndoStack *history) { m_history = history; }

    // The entry a generated section holds: the first section of `text`, its keys read as the settings
    // file reads them. None when the text holds no section.
    static std::optional<TRSSAgregator> entryFromSection(const QString &text);

Q_SIGNALS:
    // Undo or redo rewrote the settings file; `message` is empty then, or says why it did not.
    void fileRestored(const QString &message);

private:
    // Shows `error`. Returns false, for the callers' ease.
    bool fail(const Error &error) const;

    const SettingsDocument &m_document;
    QPointer<SettingsFileCommand> m_settingsFile;
    QPointer<QWidget> m_dialogParent;
    QPointer<QUndoStack> m_history;
};

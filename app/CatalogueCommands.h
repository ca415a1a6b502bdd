#pragma once

#include "SettingsLocation.h"
#include "TRSSAgregator.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

// The window's commands that change the catalogue in the settings file: add an entry (or update the one
// with the same address, when the user agrees) and remove one. They ask and warn through dialogs on
// `dialogParent`; a write the file refuses is raised as an error for the crash reporter, as saves are.
class CatalogueCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatalogueCommands)

public:
    CatalogueCommands(const SettingsLocation &settings, QWidget *dialogParent, QObject *parent = nullptr);

    // Writes `entry` as a new section, or over the keys of the last section with its url once the user
    // says so. Returns true when the file changed.
    bool add(const TRSSAgregator &entry);
    // Removes the last section with the entry's url, after the user confirms. Returns true when the
    // file changed.
    bool remove(const TRSSAgregator &entry);

    // The entry a generated section holds: the first section of `text`, its keys read as the settings
    // file reads them. None when the text holds no section.
    static std::optional<TRSSAgregator> entryFromSection(const QString &text);

private:
    // The settings file, looked for anew on every command; empty after the missing-file message.
    QString presentPath() const;
    // Shows `error`, or raises it when it is a refused write. Returns false, for the callers' ease.
    bool fail(const QString &error) const;

    const SettingsLocation m_settings;
    QPointer<QWidget> m_dialogParent;
};

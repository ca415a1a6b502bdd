#pragma once

#include <QObject>
#include <QPointer>

class AgregatorListPanel;
class ImportPreview;
class QMainWindow;
class QMenu;
class SettingsDocument;
class SettingsFileCommand;

// Trading catalogues with other authors: "Импорт каталога…" and "Экспорт каталога…" in the catalogue menu,
// "Экспорт выбранных в каталог…" in the list's context menu, and an .ini file dropped onto the list, which
// opens the same preview as the import.
class CatalogueShareCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CatalogueShareCommands)

public:
    // What the commands work with; all of it belongs to the window.
    struct Wiring
    {
        QMenu *catalogueMenu;
        SettingsDocument *document;
        SettingsFileCommand *settingsFile;
        AgregatorListPanel *list;
        QMainWindow *window;
    };

    explicit CatalogueShareCommands(const Wiring &wiring);

    // Reads the catalogue at `path` and shows what importing it would do.
    void preview(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void importCatalogue();
    void exportEntries(bool selectedOnly);

    Wiring m_wiring;
    QPointer<ImportPreview> m_preview;
};

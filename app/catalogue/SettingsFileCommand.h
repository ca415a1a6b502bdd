#pragma once

#include "CatalogueEditor.h"
#include "IniFile.h"
#include "Result.h"
#include "SettingsLocation.h"

#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QStatusBar;
class SettingsDocument;

// Reads the settings file into the document for the window's commands, shows what stood in the way, and
// helps when there is no file: the missing-file message, the status line naming the places searched, and
// a menu command that writes the sample that came with the program where the program will find it.
// Nothing else creates the file.
class SettingsFileCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsFileCommand)

public:
    // How long the command's own notices stay before the status line shows the fill again.
    static constexpr int NoticeMs = 10000;

    SettingsFileCommand(SettingsDocument &document, QMenu *menu, QStatusBar *statusBar, QObject *parent);

    QAction *action() const { return m_action; }

    // The document's load and catalogue reload, each after the missing-file message when there is no file.
    // False when nothing was read: the message was declined, or the read failed and said why.
    bool load();
    bool loadCatalogue();
    // The document follows a removal from the catalogue (SettingsDocument::followRemoval).
    bool followRemoval(const CatalogueEditor::Removal &removal);
    // The file as it is now, for a change of it; none when the read failed and the author was told why (a
    // folder, a FIFO or a device in its place, or a file that can't be read). The caller has shown the
    // missing-file message when there was no file.
    std::optional<IniFile> read();

    // After a load or save that found no file.
    void reportMissing();
    // The missing-file message, then reportMissing(). While the create command can run, the message offers
    // it as a button. Returns true when that button created the file (and `created` was sent).
    bool showMissing();
    // After a read that found the file: the notice that there is none ends.
    void reportFound();

Q_SIGNALS:
    // The file is there now; whoever shows it loads it.
    void created(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    bool canCreate() const;
    void updateAction();
    void showSearchedPlaces();
    // Shows why a read failed, as read() says; true when it did not.
    bool succeeded(const Status &readError);

    SettingsDocument &m_document;
    const SettingsLocation &m_location;
    QAction *m_action;
    QStatusBar *m_statusBar;
    bool m_missingReported = false;
};

#pragma once

#include <QObject>
#include <QString>

#include <optional>

class BlogSwitcher;
class ProfileGroup;
class QAction;
class QMainWindow;
class SettingsDocument;
class UnsavedEditsGuard;

// Several blogs over one catalogue: the switcher above the profile edits, Ctrl+PgUp and Ctrl+PgDown, and
// "Новый блог…", "Переименовать блог…" and "Удалить блог…" in the menu "Файл". Unsaved edits are asked
// about before another profile takes their place. The window's title names the profile in use once there
// are several, and the layout file remembers it for the next start.
class BlogProfileCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogProfileCommands)

public:
    // What the commands work with; all of it belongs to the window.
    struct Wiring
    {
        QMainWindow *window;
        SettingsDocument *document;
        ProfileGroup *profileGroup;
        UnsavedEditsGuard *unsavedEdits;
    };

    // Before the document's first load, which then takes up the profile used last.
    explicit BlogProfileCommands(const Wiring &wiring);

    // Makes `section` the profile in use, after asking about unsaved edits. False when it did not happen.
    bool switchTo(const QString &section);
    // The next profile in the list (`step` 1) or the one before (-1), round the end.
    void step(int step);

private:
    void addProfile();
    void renameProfile();
    void removeProfile();
    void showProfile();
    void updateTitle();
    // The name typed into the name dialog, and whether to copy the profile in use; none when cancelled.
    std::optional<std::pair<QString, bool>> askName(const QString &title, const QString &name, bool offerCopy);

    Wiring m_wiring;
    // The title the window has while the file holds one profile.
    QString m_plainTitle;
};

#pragma once

#include "IniFile.h"
#include "SettingsLocation.h"

#include <QObject>

#include <optional>

class QAction;
class QMenu;
class QStatusBar;

// Finds the settings file for every command that reads or writes it, and helps when there is none: the
// missing-file message, the status line naming the places searched, and a menu command that writes the
// sample that came with the program where the program will find it. Nothing else creates the file.
class SettingsFileCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsFileCommand)

public:
    // How long the command's own notices stay before the status line shows the fill again.
    static constexpr int NoticeMs = 10000;

    SettingsFileCommand(const SettingsLocation &location, QMenu *menu, QStatusBar *statusBar, QObject *parent);

    QAction *action() const { return m_action; }

    // The settings file's path when the file is there. Otherwise shows the missing-file message (showMissing)
    // and returns the path of the file its button created, or an empty text.
    QString presentPath();
    // The settings file, read; none after the missing-file message, or after a warning when a folder, a
    // FIFO or a device stands in its place. A file that is there but can't be read is raised as an error
    // for the crash reporter.
    std::optional<IniFile> loadPresent();
    // The folder the settings file is (or would be) in: relative catalogue addresses start there.
    QString folder() const;

    // After a load or save that found no file.
    void reportMissing();
    // The missing-file message, then reportMissing(). While the create command can run, the message offers
    // it as a button. Returns true when that button created the file (and `created` was sent).
    bool showMissing();
    // After a load that found the file: the notice that there is none ends.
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

    SettingsLocation m_location;
    QAction *m_action;
    QStatusBar *m_statusBar;
    bool m_missingReported = false;
};

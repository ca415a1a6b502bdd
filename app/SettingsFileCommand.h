#pragma once

#include "SettingsLocation.h"

#include <QObject>

class QAction;
class QMenu;
class QStatusBar;

// Helps when no settings file is found: the status line names the places searched, and a menu command
// writes the sample that came with the program where the program will find it. Nothing else creates the
// file.
class SettingsFileCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsFileCommand)

public:
    // How long the command's own notices stay before the status line shows the fill again.
    static constexpr int NoticeMs = 10000;

    SettingsFileCommand(const SettingsLocation &location, QMenu *menu, QStatusBar *statusBar, QObject *parent);

    QAction *action() const { return m_action; }

    // After a load or save that found no file.
    void reportMissing();
    // After a load that found the file: the notice that there is none ends.
    void reportFound();

Q_SIGNALS:
    // The file is there now; whoever shows it loads it.
    void created(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    void updateAction();
    void showSearchedPlaces();

    SettingsLocation m_location;
    QAction *m_action;
    QStatusBar *m_statusBar;
    bool m_missingReported = false;
};

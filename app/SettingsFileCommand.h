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
    SettingsFileCommand(const SettingsLocation &location, QMenu *menu, QStatusBar *statusBar, QObject *parent);

    QAction *action() const { return m_action; }

    // After a load or save that found no file.
    void reportMissing();

Q_SIGNALS:
    // The file is there now; whoever shows it loads it.
    void created(const QString &path);

private:
    void create();
    void updateAction();
    void showSearchedPlaces();

    SettingsLocation m_location;
    QAction *m_action;
    QStatusBar *m_statusBar;
    bool m_missingReported = false;
};

#pragma once

#include <QObject>

#include <memory>

class QMainWindow;
class QRect;
class QSettings;

// Keeps a window's size, position and splitters between runs, in a file of the user's configuration
// folder apart from the program's settings file. The first start keeps the window's own size and place.
class WindowLayoutMemory final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowLayoutMemory)

public:
    explicit WindowLayoutMemory(QMainWindow *window);

    // Before the window is shown. A saved geometry that no screen shows well enough is ignored. A window
    // saved maximised is maximised once it is shown.
    void restore();
    void save() const;

    // Whether a window at `geometry` would show its top edge and a usable part of itself on some screen.
    static bool fitsAScreen(const QRect &geometry);
    static std::unique_ptr<QSettings> settings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
};

#pragma once

#include "Ping.h"

#include <QObject>
#include <QPointer>

#include <functional>

class PingWindow;
class QMainWindow;
class QMenu;
class SettingsDocument;

// "Пинг-серверы…" in the catalogue menu: opens the ping servers' window for the blog as the profile's
// edits hold it, and closes it with the main window.
class PingCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PingCommands)

public:
    PingCommands(QMenu *catalogueMenu, const SettingsDocument &document, std::function<PingBlog()> blog,
                 QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open();

    const SettingsDocument &m_document;
    std::function<PingBlog()> m_blog;
    QMainWindow *m_window;
    QPointer<PingWindow> m_pingWindow;
};

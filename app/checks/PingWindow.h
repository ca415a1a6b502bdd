#pragma once

#include "PingHistory.h"
#include "PingRun.h"
#include "checks/CheckWindow.h"

#include <functional>

class SettingsDocument;

// The ping servers of the settings file, one row each (name or address, kind, the last ping for this
// blog, its answer), with commands to add, remove and ping them. A ping goes out only on "Пинговать", for
// all servers or the selected ones; each answer goes into the row and into the ping history.
class PingWindow final : public CheckWindowOf<PingRun>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PingWindow)

public:
    PingWindow(const SettingsDocument &document, std::function<PingBlog()> blog, QWidget *parent = nullptr);

    // Reads the servers and the history anew and shows the window.
    void open();
    const QList<PingServer> &servers() const { return m_servers; }

private:
    void reload();
    void showRow(int row);
    QList<int> selectedRows() const;
    void add();
    void remove();
    void ping();
    void recordAnswer(int index, const PingResult &result);

    const SettingsDocument &m_document;
    std::function<PingBlog()> m_blog;
    QList<PingServer> m_servers;
    PingHistory m_history;
    // The row of each server in the run.
    QList<int> m_runRows;
    PingBlog m_runBlog;
    int m_accepted = 0;
};

#pragma once

#include "Ping.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class QNetworkAccessManager;

// Pings a list of servers for one blog, a few at a time, without blocking. Each answer arrives as it
// comes; cancelling drops what is still running or waiting.
class PingRun final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PingRun)

public:
    static constexpr int MaxAtOnce = 3;

    explicit PingRun(QObject *parent = nullptr);
    ~PingRun() override;

    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    // Starts pinging `servers`; a run still going is cancelled first.
    void start(const QList<PingServer> &servers, const PingBlog &blog);
    void cancel();
    bool isRunning() const { return m_running; }
    const QList<PingServer> &servers() const { return m_servers; }

Q_SIGNALS:
    // `index` into servers().
    void answered(int index, const PingResult &result);
    void progress(int completed, int total);
    void finished();

private:
    void launch();

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::vector<std::unique_ptr<Ping>> m_pings;
    QList<PingServer> m_servers;
    PingBlog m_blog;
    int m_timeLimitMs = Ping::DefaultTimeLimitMs;
    int m_next = 0;
    int m_active = 0;
    int m_completed = 0;
    bool m_running = false;
};

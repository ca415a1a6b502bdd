#include "PingRun.h"

#include <QNetworkAccessManager>

PingRun::PingRun(QObject *parent)
    : QObject(parent)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
}

PingRun::~PingRun()
{
    cancel();
}

void PingRun::start(const QList<PingServer> &servers, const PingBlog &blog)
{
    cancel();
    // A ping may be in the middle of its own signal when a new run starts from a slot.
    for (std::unique_ptr<Ping> &ping : m_pings)
        ping.release()->deleteLater();
    m_pings.clear();
    m_servers = servers;
    m_blog = blog;
    m_next = 0;
    m_active = 0;
    m_completed = 0;
    m_running = true;
    Q_EMIT progress(0, int(m_servers.size()));
    launch();
    if (m_servers.isEmpty()) {
        m_running = false;
        Q_EMIT finished();
    }
}

void PingRun::cancel()
{
    for (const std::unique_ptr<Ping> &ping : m_pings)
        ping->cancel();
    m_running = false;
    m_active = 0;
}

void PingRun::launch()
{
    while (m_running && m_active < MaxAtOnce && m_next < m_servers.size()) {
        const int index = m_next++;
        // Pings are kept to the end of the run: one that finished may be torn down only once its signal
        // has returned, and a run has few.
        auto ping = std::make_unique<Ping>(m_network.get(), m_timeLimitMs);
        connect(ping.get(), &Ping::finished, this, [this, index](const PingResult &result) {
            --m_active;
            ++m_completed;
            Q_EMIT answered(index, result);
            Q_EMIT progress(m_completed, int(m_servers.size()));
            if (m_completed == m_servers.size()) {
                m_running = false;
                Q_EMIT finished();
                return;
            }
            launch();
        });
        ++m_active;
        ping->start(m_servers.at(index), m_blog);
        m_pings.push_back(std::move(ping));
    }
}

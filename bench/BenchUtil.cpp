#include "BenchUtil.h"

#include <QCoreApplication>

#include <algorithm>

namespace BenchUtil {

QByteArray catalogue(int sections)
{
    QByteArray bytes = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Заметки\r\nKEYS=a,b\r\n";
    bytes.reserve(qsizetype(sections) * 260);
    for (int i = 1; i <= sections; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += "[SITE" + n + "]\r\nurl=http://aggregator" + n
            + ".example/add\r\nfield_url=siteurl\r\n"
              "field_rss_url=rss\r\nfield_rss_name=title\r\nfield_dsc=description\r\nfield_keys=tags\r\n"
              "field_email=email\r\nkey_delimiter=;\r\n";
    }
    return bytes;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

bool spin(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

StallMeter::StallMeter()
{
    m_ticker.setInterval(1);
    QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_lastTick >= 0)
            m_longest = std::max(m_longest, now - m_lastTick);
        m_lastTick = now;
    });
}

void StallMeter::start()
{
    m_lastTick = -1;
    m_longest = 0;
    m_clock.start();
    m_ticker.start();
}

void StallMeter::stop()
{
    m_ticker.stop();
}

} // namespace BenchUtil

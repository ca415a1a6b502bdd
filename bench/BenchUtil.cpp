/*
 * Helpers that the benchmark programs share: they make a settings file of a chosen size, time a
 * bare libinih parse of one, reduce lists of times to a median or worst value, and run the event
 * loop until a condition holds. StallMeter only gets ticks while the event loop turns, so a caller
 * starts it, waits through spin and then reads the longest gap. The functions keep no state
 * between calls; the meter's state lasts until its next start().
 */
#include "BenchUtil.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>

#ifdef TARVELO_HAVE_INIH
#include <ini.h>
#endif

namespace BenchUtil {

QByteArray catalogue(int sections)
{
    QByteArray bytes = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Заметки\r\nKEYS=a,b\r\n";
    // An entry is 179 bytes plus its number twice, 181 for SITE1, so 260 each also covers the
    // profile and avoids regrowth. The cast makes the product qsizetype rather than int.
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

double inihParseMs(const QString &path, int expectedSections, int runs)
{
#ifdef TARVELO_HAVE_INIH
    struct Counts
    {
        int sections = 0;
        int urls = 0;
        char section[64] = {};
    };
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        Counts counts;
        QElapsedTimer timer;
        timer.start();
        const int error = ini_parse(
            QFile::encodeName(path).constData(),
            [](void *user, const char *section, const char *name, const char *) -> int {
                auto *c = static_cast<Counts *>(user);
                // Keys arrive one by one with their section's name, so a changed name marks a new
                // section. Comparing and copying 63 characters leaves the last byte zero as the
                // terminator.
                if (std::strncmp(section, c->section, sizeof c->section - 1) != 0) {
                    std::strncpy(c->section, section, sizeof c->section - 1);
                    ++c->sections;
                }
                // The match is case-sensitive, so the profile's upper-case URL is not counted and
                // catalogue(1000) gives exactly 1000.
                if (std::strcmp(name, "url") == 0)
                    ++c->urls;
                // Nonzero tells libinih that the line was accepted; 0 would be reported as an
                // error.
                return 1;
            },
            &counts);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (error != 0 || counts.urls != expectedSections)
            return -1;
    }
    return best;
#else
    Q_UNUSED(path);
    Q_UNUSED(expectedSections);
    Q_UNUSED(runs);
    return -1;
#endif
}

double median(QList<double> values)
{
    // The list is the function's own copy, so the caller's order stays. With an even count the
    // upper middle value is taken: index 2 of four.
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
    // Asked again because the last turn of the loop may have met the condition just as the time
    // ran out.
    return done();
}

StallMeter::StallMeter()
{
    m_ticker.setInterval(1);
    QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        // The first tick after start() has no predecessor and only sets the mark. Ticks at 1, 2
        // and 52 ms give a longest gap of 50 ms.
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

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

namespace BenchUtil {

// A settings file with a profile and `sections` catalogue entries of every field, in CRLF lines.
QByteArray catalogue(int sections);

// The fastest of `runs` bare parses of the settings file at `path` by libinih, a C parser, counting its
// sections and url keys: the floor a catalogue read is held against. -1 when libinih is not built in or
// the parse did not find `expectedSections` urls.
double inihParseMs(const QString &path, int expectedSections, int runs = 5);

double median(QList<double> values);
double worst(const QList<double> &values);

// Waits for `done` by running the event loop, as the program's own code never does.
bool spin(const std::function<bool()> &done, int timeoutMs = 30000);

// The longest gap between two turns of the event loop while it runs, as a 1 ms timer sees it.
class StallMeter final
{
public:
    StallMeter();
    void start();
    void stop();
    double longestMs() const { return m_longest / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = -1;
    qint64 m_longest = 0;
};

} // namespace BenchUtil

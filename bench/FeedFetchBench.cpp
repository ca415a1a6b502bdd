// Runs the feed check against feeds that never end, served on loopback as fast as the check reads them,
// and prints this process's resident memory (VmRSS) before each check, the highest seen while it runs and
// at its end. Goal: the highest stays within 30 MB of the start.
//
// Two feeds: plain XML without a length, which the 10 MB cap stops at once, and gzip of zeros (1000:1),
// which the time limit ends.
//
// Usage: FeedFetchBench [rounds of the plain feed]

#include "../tests/feed/StreamingServer.h"
#include "FeedCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double GoalMiB = 30;

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const QByteArray &key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key + ':')))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// The start of a gzip stream and a piece that may follow it any number of times: each piece ends in a full
// flush, so it refers to nothing before it, and none is the last block.
std::pair<QByteArray, QByteArray> gzipOfZeros()
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray zeros(1024 * 1024, '\0');
    const auto piece = [&] {
        QByteArray out(64 * 1024, Qt::Uninitialized);
        stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(zeros.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FULL_FLUSH);
        out.truncate(out.size() - stream.avail_out);
        return out;
    };
    const QByteArray first = piece();
    const QByteArray next = piece();
    deflateEnd(&stream);
    return {first, next};
}

bool run(const char *name, StreamingServer &server, int rounds)
{
    if (!server.listen())
        return false;
    bool allWithin = true;
    for (int round = 1; round <= rounds; ++round) {
        const qint64 sentBefore = server.bytesSent();
        const double before = statusMiB("VmRSS");
        double highest = before;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, &server, [&] { highest = qMax(highest, statusMiB("VmRSS")); });
        sampler.start(2);

        FeedCheck check;
        QString feedLine;
        bool done = false;
        QObject::connect(&check, &FeedCheck::finished, &server, [&](const QList<FeedFinding> &findings) {
            for (const FeedFinding &f : findings) {
                if (f.text.startsWith(u"Адрес ленты"_s))
                    feedLine = f.line();
            }
            done = true;
        });
        QElapsedTimer clock;
        clock.start();
        check.start({QString(), server.url().toString(), QString(), QString()});
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 ms = clock.elapsed();
        sampler.stop();
        highest = qMax(highest, statusMiB("VmRSS"));
        const double after = statusMiB("VmRSS");
        const bool within = highest - before <= GoalMiB;
        allWithin = allWithin && within;
        std::printf("%s, round %d: VmRSS before %.1f MB, highest %.1f MB (+%.1f, goal +%.0f: %s), at the end %.1f MB; "
                    "%.1f MB sent by the server, %lld ms\n  %s\n",
                    name, round, before, highest, highest - before, GoalMiB, within ? "met" : "MISSED", after,
                    (server.bytesSent() - sentBefore) / 1048576.0, ms, qPrintable(feedLine));
    }
    return allWithin;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nConnection: close\r\n";

    const double start = statusMiB("VmRSS");
    StreamingServer plain(
        head + "\r\n<rss version=\"2.0\"><channel><title>Бесконечная</title>",
        QByteArray("<item><title>Запись</title><link>http://127.0.0.1/</link></item>\n").repeated(1000));
    const auto [gzipStart, gzipPiece] = gzipOfZeros();
    StreamingServer gzip(head + "Content-Encoding: gzip\r\n\r\n" + gzipStart, gzipPiece.repeated(16));

    std::printf("Endless feeds on loopback; goal: highest VmRSS within %.0f MB of the start\n", GoalMiB);
    bool allWithin = run("plain XML", plain, rounds);
    allWithin = run("gzip of zeros", gzip, 1) && allWithin;
    const double peak = statusMiB("VmHWM");
    std::printf("VmHWM, the process's peak: %.1f MB (+%.1f over the first start)\n", peak, peak - start);
    return allWithin ? 0 : 2;
}

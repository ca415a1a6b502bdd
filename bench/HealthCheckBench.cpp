// Checks a catalogue of 300 directories served by a local server and prints the wall time and the peak
// memory of the whole process tree (the program and the browser engine's processes).
//
// The server's pages: 270 ordinary submission pages answered after 30-300 ms, 15 slow ones (3 s),
// 10 gone (404) and 5 that never answer (abandoned at the time limit). Goals: wall time under
// 3 x (300 / 3 x the median page time), memory under 1.5 x the idle program (one page shown, no check).
//
// Usage: HealthCheckBench [entries] [time limit in ms]

#include "BrowserProfile.h"
#include "HealthCheck.h"
#include "TestUtil.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A second result of treeRssKiB, overwritten by each call, so it must be read before the next one.
// The sampler calls that function too.
int treeProcesses = 0;

// Resident memory of this process and all its descendants, in KiB; counts them in treeProcesses.
qint64 treeRssKiB()
{
    treeProcesses = 0;
    // Parents and sizes are gathered first and joined afterwards, because a child may be listed
    // before its parent.
    QHash<qint64, qint64> parentOf;
    QHash<qint64, qint64> rss;
    const QStringList pids = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pidText : pids) {
        bool ok = false;
        // Names such as "self" or "sys" do not parse as numbers, which leaves only the process
        // directories.
        const qint64 pid = pidText.toLongLong(&ok);
        if (!ok)
            continue;
        QFile status(u"/proc/%1/status"_s.arg(pid));
        // A process may end between the listing and this read, so a file that does not open is
        // passed over.
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // A line like "VmRSS:    1234 kB" is cut after the colon, trimmed and split at the space,
        // giving 1234. A process without that line gets no entry in rss and is not counted.
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:"))
                parentOf.insert(pid, line.mid(5).trimmed().toLongLong());
            else if (line.startsWith("VmRSS:"))
                rss.insert(pid, line.mid(6).trimmed().split(' ').first().toLongLong());
        }
    }
    const qint64 self = QCoreApplication::applicationPid();
    qint64 total = 0;
    for (auto it = rss.begin(); it != rss.end(); ++it) {
        // Climbs from each process through its parents. With 500 a child of 400 and 400 a child of
        // this process, 500 is reached in two steps and added once. This process matches at its
        // first step. An unknown parent reads as 0 and ends the climb.
        for (qint64 p = it.key(); p > 1; p = parentOf.value(p, 0)) {
            if (p == self) {
                total += it.value();
                ++treeProcesses;
                break;
            }
        }
    }
    return total;
}

// The input names must agree with the fields that main sets on each entry: site_url, rss, title,
// dsc and email. The number only makes the title differ, and the script at the end gives the page
// some work to do while it loads.
QByteArray realisticPage(int n)
{
    QByteArray page = "<!doctype html><html><head><meta charset=utf-8><title>Каталог RSS " + QByteArray::number(n)
        + "</title><style>body{font:14px sans-serif;margin:2em}label{display:block;margin:.5em 0}"
          ".news p{color:#444}</style></head><body><h1>Добавить фид</h1><div class=news>";
    for (int i = 0; i < 120; ++i)
        page += "<p>Свежие записи блогов, обзоры и новости каталога, запись " + QByteArray::number(i) + ".</p>";
    page += "</div><form method=post action=/add>"
            "<label>Сайт <input name=site_url></label><label>RSS <input name=rss></label>"
            "<label>Название <input name=title></label><label>Описание <textarea name=dsc></textarea></label>"
            "<label>Метки <input name=tags></label><label>E-mail <input type=email name=email></label>"
            "<input type=submit></form><script>document.title += ' *';"
            "for (var i = 0; i < 2000; ++i) document.body.dataset.x = i;</script></body></html>";
    return page;
}

// Answers each path after its own delay; a negative delay never answers.
class DelayServer final : public QObject
{
public:
    struct Page
    {
        int delayMs = 0;
        int status = 200;
        QByteArray body;
    };

    // No port is given, so the system picks a free one. Call this before url(), which builds
    // addresses from that port.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString url(const QString &path) const { return u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path); }
    void setPage(const QString &path, Page page) { m_pages.insert(path, std::move(page)); }

    DelayServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
                // Frees each socket once its connection ends. Delayed answers may still be pending
                // then, which is why onRead guards its pointer.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    // Gathers a request, looks up its path and schedules the answer. The state of a request lives
    // in properties of its socket, so many connections can be served side by side on one thread.
    void onRead(QTcpSocket *socket)
    {
        // A request may come in pieces, so what has been read is kept on the socket until the
        // blank line that ends the headers.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        // Set before the answer is sent, so that further data on the connection does not schedule
        // a second one during the delay.
        socket->setProperty("answered", true);
        // "GET /dir7/add HTTP/1.1" splits into three parts, of which the second is the path. A
        // line without a second part is treated as a request for the root.
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = line.size() > 1 ? QString::fromLatin1(line.at(1)) : u"/"_s;
        // A path that was not set, such as an icon the browser asks for by itself, gets a 404
        // without delay.
        const Page page = m_pages.value(path, Page{0, 404, "not found"});
        // The connection stays open with nothing sent, so it is up to the client to give up.
        if (page.delayMs < 0)
            return;
        // The client may leave during the delay, which deletes the socket. The guarded pointer
        // then reads null and the answer is dropped.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(page.delayMs, this, [guarded, page] {
            if (!guarded)
                return;
            // Content-Length is the body's size in bytes, not characters, which matters for the
            // Cyrillic text in UTF-8.
            guarded->write("HTTP/1.1 " + QByteArray::number(page.status) + (page.status == 200 ? " OK" : " Not Found")
                           + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                             "Connection: close\r\nContent-Length: "
                           + QByteArray::number(page.body.size()) + "\r\n\r\n" + page.body);
            // Closes only after the data still waiting has been written, so the answer is not cut
            // short.
            guarded->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
};

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    const int limitMs = argc > 2 ? QByteArray(argv[2]).toInt() : HealthCheck::DefaultTimeLimitMs;

    DelayServer server;
    if (!server.listen())
        return 1;
    // A fixed seed gives each run the same delays, so results of different runs can be compared.
    QRandomGenerator random(42);
    QList<TRSSAgregator> catalogue;
    for (int i = 0; i < entries; ++i) {
        const QString path = u"/dir%1/add"_s.arg(i);
        // bounded(271) yields 0 to 270, hence 30 to 300 ms. A number is drawn for each entry, even
        // where the delay is replaced below, so the special kinds do not shift the delays of the
        // others.
        DelayServer::Page page{30 + int(random.bounded(271)), 200, realisticPage(i)};
        // Of each 60 entries three are slow, two are gone and one stays silent; 300 entries make
        // 15, 10 and 5. Entry 67, for example, has kind 7 and is slow. The kinds are spread out
        // rather than bunched together.
        const int kind = i % 60;
        if (kind == 7 || kind == 19 || kind == 41)
            page.delayMs = 3000;
        else if (kind == 11 || kind == 53)
            page = {40, 404, "<h1>404</h1>"};
        else if (kind == 29)
            page.delayMs = -1;
        server.setPage(path, page);
        TRSSAgregator entry;
        // The address holds the server's port, so the catalogue can only be built after listen().
        entry.url = server.url(path);
        entry.field_url = u"site_url"_s;
        entry.field_rss_url = u"rss"_s;
        entry.field_rss_name = u"title"_s;
        entry.field_dsc = u"dsc"_s;
        entry.field_email = u"email"_s;
        catalogue.append(entry);
    }

    // The idle program: the engine up with one page shown, as the main window has.
    QWebEnginePage shown(sharedBrowserProfile());
    // This page is not part of the catalogue. It stays shown during the check, so its memory
    // counts in the idle figure and in the peak alike.
    server.setPage(u"/shown"_s, {0, 200, realisticPage(-1)});
    if (!TestUtil::loadSync(&shown, QUrl(server.url(u"/shown"_s))))
        return 1;
    // Gives the engine's processes a second to settle after the load before the baseline is taken.
    QTest::qWait(1000);
    const qint64 idleKiB = treeRssKiB();
    const int idleProcesses = treeProcesses;
    int peakProcesses = idleProcesses;

    // As the window makes it: with a private profile of its own.
    HealthCheck check;
    check.setTimeLimit(limitMs);
    std::vector<int> pageMs;
    QHash<int, int> outcomes;
    QObject::connect(&check, &HealthCheck::resultReady, &app, [&](const HealthCheckResult &result) {
        // Only pages that opened enter the median. Error pages and timeouts would pull it, and the
        // goal made from it, away from the usual page time.
        if (result.outcome == HealthCheckResult::Outcome::Opens)
            pageMs.push_back(result.elapsedMs);
        ++outcomes[int(result.outcome)];
    });
    // Starts at the idle figure, so the printed ratio cannot fall below 1 when memory was measured
    // at all.
    qint64 peakKiB = idleKiB;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&peakKiB, &peakProcesses] {
        const qint64 now = treeRssKiB();
        // The process count is the one at the memory peak, which need not be the highest count
        // seen.
        if (now > peakKiB) {
            peakKiB = now;
            peakProcesses = treeProcesses;
        }
    });
    // A peak that comes and goes between two samples, 250 ms apart, is not seen. Each sample walks
    // the whole of /proc, so a shorter interval would add work to the run being timed.
    sampler.start(250);

    QElapsedTimer wall;
    wall.start();
    bool done = false;
    // Connected before start(), so the signal is seen even if it is sent from within that call.
    QObject::connect(&check, &HealthCheck::finished, &app, [&done] { done = true; });
    check.start(AgregatorList(catalogue));
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const double wallS = wall.elapsed() / 1000.0;
    sampler.stop();

    // Sorted so that the middle element is the median. If no page opened, the median and the goal
    // are both 0.
    std::sort(pageMs.begin(), pageMs.end());
    const double medianS = pageMs.empty() ? 0 : pageMs[pageMs.size() / 2] / 1000.0;
    // The two threes cancel, so the goal is the time of loading the entries one after another at
    // the median: 300 entries at 0.2 s give 60 s.
    const double goalS = 3.0 * (entries / 3.0 * medianS);
    std::printf("health check of %d entries, 3 pages at once, time limit %d ms\n", entries, limitMs);
    std::printf("outcomes: opens %d, HTTP error %d, network error %d, timed out %d\n",
                outcomes.value(int(HealthCheckResult::Outcome::Opens)),
                outcomes.value(int(HealthCheckResult::Outcome::HttpError)),
                outcomes.value(int(HealthCheckResult::Outcome::NetworkError)),
                outcomes.value(int(HealthCheckResult::Outcome::TimedOut)));
    std::printf("median page time (pages that opened): %.3f s\n", medianS);
    std::printf("wall time: %.1f s (goal < 3 x (%d / 3 x median) = %.1f s)\n", wallS, entries, goalS);
    // The divisor is held to at least 1 KiB, so an idle reading of 0 does not cause a division by
    // zero.
    std::printf("memory of the process tree: idle %.1f MiB in %d processes, peak %.1f MiB in %d processes, "
                "ratio %.2f (goal < 1.5)\n",
                idleKiB / 1024.0, idleProcesses, peakKiB / 1024.0, peakProcesses,
                double(peakKiB) / double(std::max<qint64>(1, idleKiB)));
    return 0;
}

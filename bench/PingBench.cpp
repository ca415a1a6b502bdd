// Pings 100 loopback servers that each answer after 50 ms, three at a time, and prints the run's time
// beside its floor (100 × 50 ms / 3) and the event loop's longest stall meanwhile.
#include "BenchUtil.h"
#include "PingRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Servers = 100;
constexpr int AnswerDelayMs = 50;

// An XML-RPC reply whose flerror is 0, meaning no error. The exit code depends on the run counting
// this reply as accepted for each server.
const QByteArray Answer = "<?xml version=\"1.0\"?><methodResponse><params><param><value><struct><member><name>"
                          "flerror</name><value><boolean>0</boolean></value></member><member><name>message</name>"
                          "<value>Thanks</value></member></struct></value></param></params></methodResponse>";

// Answers every request, once its body is in, after the delay.
void serve(QTcpServer &server)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied each time.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // TCP may deliver a request in pieces. What has come so far is kept as a property
                // of the socket, so each connection gathers its own request.
                QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                const qsizetype head = request.indexOf("\r\n\r\n");
                const qsizetype length = request.indexOf("Content-Length: ");
                // The body starts 4 bytes after head, past the blank line, and the number starts
                // 16 bytes after length, past the header's name. For "Content-Length: 250" the 12
                // bytes taken are cut at the carriage return to "250", and the reply waits until
                // 250 body bytes are in.
                if (head < 0 || length < 0
                    || request.size() - head - 4 < request.mid(length + 16, 12).split('\r').first().toLongLong())
                    return;
                // A timer rather than a sleep, because the servers share the event loop with the
                // run being measured: a sleep would stall it and hold up the other answers. With
                // the socket as context, the timer does nothing once the socket is gone.
                QTimer::singleShot(AnswerDelayMs, socket, [socket] {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                                  + QByteArray::number(Answer.size()) + "\r\nConnection: close\r\n\r\n" + Answer);
                    // Closes only after the pending bytes are written; the disconnected signal
                    // then deletes the socket.
                    socket->disconnectFromHost();
                });
            });
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    serve(server);

    QList<PingServer> servers;
    // One listener, on a free port chosen by the system, plays all the servers; the number at the
    // end of the path makes each URL different.
    for (int i = 0; i < Servers; ++i)
        servers.append({{}, u"http://127.0.0.1:%1/RPC2/%2"_s.arg(server.serverPort()).arg(i)});
    PingRun run;
    int accepted = 0;
    QObject::connect(&run, &PingRun::answered, &run,
                     [&accepted](int, const PingResult &result) { accepted += result.accepted ? 1 : 0; });

    BenchUtil::StallMeter stalls;
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    run.start(servers, {u"Blog"_s, u"https://blog.example/"_s, u"https://blog.example/feed"_s});
    // Gives up after the limit, so a run that hangs still prints its figures, marked as not
    // finished.
    const bool done = BenchUtil::spin([&run] { return !run.isRunning(); }, 60000);
    stalls.stop();
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    // With three at once this is 100 × 50 / 3, about 1667 ms.
    const double floorMs = double(Servers) * AnswerDelayMs / PingRun::MaxAtOnce;

    std::printf("servers: %d, answer after %d ms, %d at once, accepted: %d%s\n", Servers, AnswerDelayMs,
                PingRun::MaxAtOnce, accepted, done ? "" : " (not finished)");
    std::printf("run: %.0f ms, floor %.0f ms, ratio %.2f (goal <= 1.3)\n", elapsedMs, floorMs, elapsedMs / floorMs);
    std::printf("longest stall of the event loop: %.1f ms (goal < 50 ms)\n", stalls.longestMs());
    // The exit code reflects only completion and acceptance; a missed time goal shows in the
    // printout alone.
    return done && accepted == Servers ? 0 : 1;
}

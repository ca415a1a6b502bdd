/*
 * Accepts connections on a loopback port, gathers each request in its socket until head and body
 * are complete, records it, and then picks an answer. A responder for the path wins over a hold,
 * and a hold over a redirect or page. Held sockets wait in a list until the test releases them.
 * Everything runs in the event loop of the server's thread, so a test must keep that loop turning
 * for requests to be served.
 */
#include "TestHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <utility>

using namespace Qt::StringLiterals;

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting sockets, so the queue is emptied
        // each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool TestHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    // A request can arrive in pieces; what has come so far is kept in a property of the socket
    // until the blank line and the full body are there.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    for (const QByteArray &line : request.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    const QByteArray body = request.mid(headEnd + 4);
    if (body.size() < length)
        return;
    socket->setProperty("request", QByteArray());
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : u"/"_s;
    ++m_requests[path];
    m_bodies[path].append(body.left(length));
    // Emitted after the count and body are stored, so a slot can already read both.
    Q_EMIT requested(path);
    if (const auto respond = m_responders.constFind(path); respond != m_responders.constEnd()) {
        const QByteArray response = (*respond)(body.left(length));
        if (!response.isEmpty()) {
            socket->write(response);
            socket->disconnectFromHost();
        }
        return;
    }
    auto held = m_held.find(path);
    if (held != m_held.end()) {
        held->append(socket);
        if (m_sendHead.value(path)) {
            const QByteArray all = response(path);
            // The cut counts the blank line in the half: with 100 header bytes and a body of 200,
            // `all` is 304 long and 100 + 4 + 102 = 206 bytes go out.
            const QByteArray head = all.left(all.indexOf("\r\n\r\n") + 4 + (all.size() - all.indexOf("\r\n\r\n")) / 2);
            socket->write(head);
            socket->setProperty("sent", qsizetype(head.size()));
        }
        return;
    }
    answer(socket, path);
}

QByteArray TestHttpServer::response(const QString &path) const
{
    if (const auto redirect = m_redirects.constFind(path); redirect != m_redirects.constEnd()) {
        return "HTTP/1.1 302 Found\r\nLocation: " + *redirect
            + "\r\nContent-Length: 0\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    }
    const auto page = m_pages.constFind(path);
    const QByteArray body = page != m_pages.constEnd() ? *page : QByteArray("not found");
    const int code = page != m_pages.constEnd() ? m_status.value(path, 200) : 404;
    const QByteArray status = QByteArray::number(code) + (code == 200 ? " OK" : code == 404 ? " Not Found" : " Error");
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + m_types.value(path, "text/html; charset=utf-8")
        + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

void TestHttpServer::answer(QTcpSocket *socket, const QString &path)
{
    // Zero for a socket that got no early half. The response is built anew here, so a page set
    // while its path was held is what gets served; after an early half, the page must stay the
    // same for the two parts to fit.
    const qsizetype sent = socket->property("sent").toLongLong();
    socket->write(response(path).mid(sent));
    socket->disconnectFromHost();
}

void TestHttpServer::holdPage(const QString &path, bool sendHead)
{
    m_held.insert(path, {});
    m_sendHead.insert(path, sendHead);
}

void TestHttpServer::releaseHeld()
{
    // The holds are dropped before answering, so later requests to these paths are answered at
    // once.
    const auto held = std::exchange(m_held, {});
    for (auto it = held.begin(); it != held.end(); ++it) {
        for (const QPointer<QTcpSocket> &socket : it.value()) {
            // A browser that gave up its load may have closed or deleted the socket.
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                answer(socket, it.key());
        }
    }
}

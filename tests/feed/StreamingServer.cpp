/*
 * Accepts loopback connections, gathers each request up to its blank line, then writes the head
 * once and the chunk over and over. With an interval a timer drives the repeats; without one, the
 * socket's bytesWritten signal does.
 */
#include "StreamingServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int WaitingChunks = 4;

} // namespace

StreamingServer::StreamingServer(QByteArray head, QByteArray chunk, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_head(std::move(head))
    , m_chunk(std::move(chunk))
    , m_intervalMs(intervalMs)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool StreamingServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl StreamingServer::url() const
{
    return QUrl(u"http://127.0.0.1:%1/feed"_s.arg(m_server.serverPort()));
}

void StreamingServer::onReadyRead(QTcpSocket *socket)
{
    // Once the answer has begun, further input is read and dropped.
    if (socket->property("answering").toBool()) {
        socket->readAll();
        return;
    }
    // A request may arrive in pieces, so what came so far is kept on the socket.
    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->setProperty("answering", true);
    socket->write(m_head);
    m_sent += m_head.size();
    if (m_intervalMs > 0) {
        // A child of the socket, so it ends with it.
        auto *ticker = new QTimer(socket);
        connect(ticker, &QTimer::timeout, this, [this, socket] { send(socket); });
        ticker->start(m_intervalMs);
    } else {
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { send(socket); });
        send(socket);
    }
}

void StreamingServer::send(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Paced sending writes one chunk per call; otherwise the loop refills until four chunks wait,
    // e.g. 256 KiB for chunks of 64 KiB.
    do {
        socket->write(m_chunk);
        m_sent += m_chunk.size();
    } while (m_intervalMs == 0 && socket->bytesToWrite() < WaitingChunks * m_chunk.size());
}

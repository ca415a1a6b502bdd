/*
 * Answers plain HTTP requests on the loopback address. Bytes from a socket gather in m_buffers
 * until a header block is complete; the path in its request line then either finds a page in
 * m_pages, which is written before the connection closes, or leaves the socket open and counted.
 */
#include "LoopbackServer.h"

#include <QHostAddress>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

LoopbackServer::LoopbackServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool LoopbackServer::start()
{
    // Port 0 lets the system choose a free port, so url() gives a usable address only after this
    // succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackServer::url(const QString &path) const
{
    return QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
}

void LoopbackServer::addPage(const QString &path, const QByteArray &html)
{
    m_pages.insert(path, html);
}

void LoopbackServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.remove(0, headerEnd + 4);
    // "GET /a HTTP/1.1" splits into three parts and part 1, "/a", is the path. It stays
    // percent-encoded as sent, so addPage() needs the encoded form.
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();

    const auto page = m_pages.constFind(path);
    if (page == m_pages.constEnd()) {
        ++m_heldRequests;
        emit requestHeld();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                  "Content-Length: "
                  + QByteArray::number(page->size()) + "\r\nConnection: close\r\n\r\n" + *page);
    socket->disconnectFromHost();
}

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A server on 127.0.0.1 whose answer never ends on its own: to every request it sends `head` (status line,
// headers and the start of the body), then `chunk` again and again until the client hangs up. With an
// interval, one chunk goes out per interval; without, as fast as the client takes them, never more than a
// few chunks waiting in the socket, so the server's own memory stays flat.
class StreamingServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StreamingServer)

public:
    StreamingServer(QByteArray head, QByteArray chunk, int intervalMs = 0, QObject *parent = nullptr);

    bool listen();
    QUrl url() const;
    qint64 bytesSent() const { return m_sent; }

private:
    void onReadyRead(QTcpSocket *socket);
    void send(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_head;
    QByteArray m_chunk;
    int m_intervalMs;
    qint64 m_sent = 0;
};

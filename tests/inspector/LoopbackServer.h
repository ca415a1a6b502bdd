#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A minimal HTTP server on 127.0.0.1 for page tests: it answers GET requests for the paths it was given
// and holds every other request open without an answer, which keeps a load of such a path under way.
class LoopbackServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoopbackServer)

public:
    explicit LoopbackServer(QObject *parent = nullptr);

    bool start();
    QUrl url(const QString &path) const;
    void addPage(const QString &path, const QByteArray &html);
    int heldRequests() const { return m_heldRequests; }

signals:
    void requestHeld();

private:
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_heldRequests = 0;
};

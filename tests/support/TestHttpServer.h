#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 for browser tests: serves fixed pages by path, and can hold a page's
// answer back until the test releases it, to keep a load in flight.
class TestHttpServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TestHttpServer)

public:
    explicit TestHttpServer(QObject *parent = nullptr);

    bool listen();
    QUrl url(const QString &path) const;

    // Serves `html` at `path` with the HTTP status `status` ("404 Not Found" for paths without a page).
    void setPage(const QString &path, const QByteArray &html, int status = 200)
    {
        m_pages.insert(path, html);
        m_status.insert(path, status);
    }
    // Serves `path` with this Content-Type instead of "text/html; charset=utf-8".
    void setContentType(const QString &path, const QByteArray &type) { m_types.insert(path, type); }
    // Answers `path` with "302 Found" and a Location header naming `location`.
    void setRedirect(const QString &path, const QByteArray &location) { m_redirects.insert(path, location); }
    // Holds the answer back until releaseHeld(); with `sendHead`, the headers and the page's first half
    // go out at once, so the page starts to show before its load is held.
    void holdPage(const QString &path, bool sendHead = false);
    void releaseHeld();
    int requestCount(const QString &path) const { return m_requests.value(path); }
    // Answers `path` with whatever `respond` makes of the request's body: the whole response, status line
    // and headers included; an empty one leaves the request unanswered, the connection open.
    void setResponder(const QString &path, const std::function<QByteArray(const QByteArray &body)> &respond)
    {
        m_responders.insert(path, respond);
    }
    // The bodies of the requests to `path` (read up to their Content-Length), oldest first.
    QList<QByteArray> bodies(const QString &path) const { return m_bodies.value(path); }

Q_SIGNALS:
    void requested(const QString &path);

private:
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);
    QByteArray response(const QString &path) const;

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QList<QPointer<QTcpSocket>>> m_held;
    QHash<QString, int> m_requests;
    QHash<QString, bool> m_sendHead;
    QHash<QString, int> m_status;
    QHash<QString, QByteArray> m_redirects;
    QHash<QString, QByteArray> m_types;
    QHash<QString, std::function<QByteArray(const QByteArray &)>> m_responders;
    QHash<QString, QList<QByteArray>> m_bodies;
};

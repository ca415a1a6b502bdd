#pragma once

#include "PingServer.h"

#include <QObject>
#include <QString>

#include <memory>

class AddressFetch;
class QNetworkAccessManager;

// What a ping tells about the blog.
struct PingBlog
{
    QString title;
    QString url;
    QString feedUrl;
};

struct PingResult
{
    bool accepted = false;
    // "принят: <message>", "отклонён: <message>", "ошибка <code>: <text>", "ответ не XML-RPC",
    // "<status> <reason>", "перенаправляет на <address>", "нет ответа за 20 с" …
    QString text;
};

// One ping of one server: an XML-RPC weblogUpdates call, or a WebSub publish request. A POST follows no
// redirect, the answer may take 20 s and 1 MB at most, and only http and https addresses are pinged.
class Ping final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Ping)

public:
    static constexpr int DefaultTimeLimitMs = 20000;
    static constexpr qint64 MaxAnswerSize = 1024 * 1024;

    Ping(QNetworkAccessManager *network, int timeLimitMs, QObject *parent = nullptr);
    ~Ping() override;

    // `finished` comes later, never from within this call.
    void start(const PingServer &server, const PingBlog &blog);
    void cancel();
    bool isRunning() const { return m_running; }

    // The request bodies: each argument of the call in its place, or the publish form.
    static QByteArray xmlRpcBody(PingServer::Method method, const PingBlog &blog);
    static QByteArray webSubBody(const PingBlog &blog);

Q_SIGNALS:
    void finished(const PingResult &result);

private:
    void send(PingServer::Method method);
    void onFetched();
    void finish(const PingResult &result);

    std::unique_ptr<AddressFetch> m_fetch;
    PingServer m_server;
    PingBlog m_blog;
    PingServer::Method m_method = PingServer::Method::ExtendedPing;
    bool m_running = false;
};

/*
 * Carries one ping from start() to its finished signal. start() keeps the server and blog and
 * posts through send(); the answer comes back to onFetched(), which judges it by the kind of
 * server and either ends the ping or sends it once more with the older call. Results leave only
 * through finish(), and m_running decides whether they may: cancel() and finish() clear it, so a
 * callback that comes after either is ignored.
 */
#include "Ping.h"

#include "AddressFetch.h"
#include "XmlRpc.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A hub's answer is any text at all: its first line says enough, and a cell holds no more.
constexpr qsizetype MaxLineLength = 200;

QString firstLine(const QByteArray &body)
{
    // Trimming first keeps leading blank lines from making the first line empty; trimming the cut
    // line again drops the carriage return of a CRLF ending.
    const QString text = QString::fromUtf8(body).trimmed();
    return text.section(u'\n', 0, 0).trimmed().left(MaxLineLength);
}

} // namespace

Ping::Ping(QNetworkAccessManager *network, int timeLimitMs, QObject *parent)
    : QObject(parent)
    , m_fetch(std::make_unique<AddressFetch>(network, timeLimitMs))
{
    m_fetch->setMaxBodySize(MaxAnswerSize);
    connect(m_fetch.get(), &AddressFetch::finished, this, &Ping::onFetched);
}

Ping::~Ping() = default;

QByteArray Ping::xmlRpcBody(PingServer::Method method, const PingBlog &blog)
{
    // XML-RPC arguments are matched by position, so the order matters: the extended call has the
    // blog's address twice, then the feed's.
    const QStringList arguments = method == PingServer::Method::Ping
        ? QStringList{blog.title, blog.url}
        : QStringList{blog.title, blog.url, blog.url, blog.feedUrl};
    return XmlRpc::methodCall(PingServer::methodName(method), arguments);
}

QByteArray Ping::webSubBody(const PingBlog &blog)
{
    // Percent-encoded whole: a "&", "=" or "+" in the feed's address must not split or change the field.
    return "hub.mode=publish&hub.url=" + QUrl::toPercentEncoding(blog.feedUrl);
}

void Ping::start(const PingServer &server, const PingBlog &blog)
{
    cancel();
    m_server = server;
    m_blog = blog;
    m_running = true;
    const QUrl url(server.url);
    if (url.scheme() != u"http"_s && url.scheme() != u"https"_s) {
        // Deferred through the event loop so that start() has returned before the refusal arrives;
        // with this as context, the call is dropped if the Ping is destroyed first.
        QTimer::singleShot(0, this, [this] {
            finish({false, QCoreApplication::translate("Ping", "пингуются только адреса http и https")});
        });
        return;
    }
    send(server.method);
}

void Ping::cancel()
{
    m_fetch->abort();
    m_running = false;
}

void Ping::send(PingServer::Method method)
{
    // onFetched() compares this with ExtendedPing, which is what limits the fallback to one
    // further request.
    m_method = method;
    if (m_server.kind == PingServer::Kind::WebSub)
        m_fetch->post(QUrl(m_server.url), webSubBody(m_blog), "application/x-www-form-urlencoded");
    else
        m_fetch->post(QUrl(m_server.url), xmlRpcBody(method, m_blog), "text/xml");
}

void Ping::onFetched()
{
    if (!m_running)
        return;
    const AddressFetch::Outcome &outcome = m_fetch->outcome();
    if (!outcome.failure.isEmpty())
        return finish({false, outcome.failure});
    if (!outcome.redirects.isEmpty())
        return finish(
            {false,
             QCoreApplication::translate("Ping", "перенаправляет на %1").arg(outcome.redirects.last().to.toString())});
    const bool success = outcome.status >= 200 && outcome.status < 300;
    // With an empty reason the trailing space is trimmed, so the text is "404" and not "404 ".
    const QString status = u"%1 %2"_s.arg(outcome.status).arg(outcome.reason).trimmed();
    if (m_server.kind == PingServer::Kind::WebSub) {
        if (success)
            return finish({true, QCoreApplication::translate("Ping", "принят")});
        const QString line = firstLine(outcome.body);
        return finish({false, line.isEmpty() ? status : status + u": "_s + line});
    }
    // The body is read only after a 2xx status, so a fault sent with status 500 shows as the
    // status alone.
    if (!success)
        return finish({false, status});
    const XmlRpc::Answer answer = XmlRpc::readAnswer(outcome.body);
    // Servers that know only the older call answer the newer one so; they get the older one, once.
    if (answer.isMethodNotFound() && m_method == PingServer::Method::ExtendedPing)
        return send(PingServer::Method::Ping);
    switch (answer.kind) {
    case XmlRpc::Answer::Kind::Response:
        if (answer.flerror)
            return finish({false, QCoreApplication::translate("Ping", "отклонён: %1").arg(answer.message)});
        return finish({true,
                       answer.message.isEmpty()
                           ? QCoreApplication::translate("Ping", "принят")
                           : QCoreApplication::translate("Ping", "принят: %1").arg(answer.message)});
    case XmlRpc::Answer::Kind::Fault:
        // The two-argument arg() fills both places in one pass, so a "%2" inside the server's
        // fault code is not taken for a placeholder.
        return finish(
            {false, QCoreApplication::translate("Ping", "ошибка %1: %2").arg(answer.faultCode, answer.faultString)});
    case XmlRpc::Answer::Kind::NotXmlRpc:
        break;
    }
    finish({false, QCoreApplication::translate("Ping", "ответ не XML-RPC")});
}

void Ping::finish(const PingResult &result)
{
    if (!m_running)
        return;
    // Cleared before the signal: a slot may call start() again, and clearing it afterwards would
    // stop that new ping from reporting.
    m_running = false;
    Q_EMIT finished(result);
}

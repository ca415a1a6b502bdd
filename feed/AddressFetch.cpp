#include "AddressFetch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

using namespace Qt::StringLiterals;

namespace {

// What the network stack holds for a reply before it waits for the reply to be read. Without a bound it
// buffers as fast as the server sends, far past the cap, and inflates an endless gzip stream without end
// before handing any of it out.
constexpr qint64 ReadBufferSize = 256 * 1024;

} // namespace

AddressFetch::AddressFetch(QNetworkAccessManager *network, int timeLimitMs, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_timeLimitMs(timeLimitMs)
{
    // For the whole fetch, redirects included: a transfer timeout restarts with every byte, and a server
    // that sends one byte a second would never meet it.
    m_limit.setSingleShot(true);
    m_limit.setTimerType(Qt::PreciseTimer);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        stop(QCoreApplication::translate("AddressFetch", "нет ответа за %1 с").arg(m_timeLimitMs / 1000));
    });
}

AddressFetch::~AddressFetch()
{
    abort();
}

void AddressFetch::start(const QUrl &url)
{
    m_postType.clear();
    m_postBody.clear();
    begin(url);
}

void AddressFetch::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    m_postType = contentType;
    m_postBody = body;
    begin(url);
}

void AddressFetch::begin(const QUrl &url)
{
    abort();
    m_outcome = Outcome();
    m_outcome.requested = url;
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    m_limit.start(m_timeLimitMs);
    request(url);
}

void AddressFetch::abort()
{
    m_limit.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply.clear();
    }
}

void AddressFetch::request(const QUrl &url)
{
    m_outcome.final = url;
    m_outcome.body.clear();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (m_postType.isEmpty()) {
        request.setRawHeader("Accept",
                             "application/rss+xml, application/atom+xml, application/rdf+xml, "
                             "application/xml;q=0.9, text/xml;q=0.9, text/html;q=0.8, */*;q=0.5");
        m_reply = m_network->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_postType);
        m_reply = m_network->post(request, m_postBody);
    }
    // Right after get(): the request reaches the network thread only once the event loop runs.
    m_reply->setReadBufferSize(ReadBufferSize);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            m_outcome.tlsErrors.append(error.errorString());
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &AddressFetch::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &AddressFetch::onFinished);
}

bool AddressFetch::readBody()
{
    // Counted on the bytes that came: a server may announce no length, or a false one.
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(m_maxBodySize + 1 - m_outcome.body.size());
        if (chunk.isEmpty())
            break;
        m_outcome.body += chunk;
        if (m_outcome.body.size() > m_maxBodySize) {
            stop(QCoreApplication::translate("AddressFetch", "ответ больше %1 МБ").arg(m_maxBodySize / (1024 * 1024)));
            return false;
        }
    }
    return true;
}

void AddressFetch::onFinished()
{
    if (!readBody())
        return;
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply.clear();

    // A file has no status, though a file reply makes up "200 OK" once it has been read.
    if (!reply->url().isLocalFile()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        m_outcome.status = status.isValid() ? status.toInt() : 0;
        m_outcome.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    m_outcome.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();

    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (m_outcome.status >= 300 && m_outcome.status < 400 && !location.isEmpty()) {
        const QUrl next = reply->url().resolved(location);
        m_outcome.redirects.append({reply->url(), next, m_outcome.status});
        if (m_postType.isEmpty()) {
            if (m_outcome.redirects.size() > MaxRedirects)
                m_outcome.failure = QCoreApplication::translate("AddressFetch", "больше %n перенаправлений подряд",
                                                                nullptr, MaxRedirects);
            else if (next.scheme() != u"http"_s && next.scheme() != u"https"_s)
                m_outcome.failure = QCoreApplication::translate(
                                        "AddressFetch", "перенаправление на адрес, который не открывается по HTTP: %1")
                                        .arg(next.toString());
            else {
                request(next);
                return;
            }
        }
        m_outcome.body.clear();
        finish();
        return;
    }

    // An HTTP error still has a status and a body; only a failure without an answer is a failure.
    if (reply->error() != QNetworkReply::NoError && m_outcome.status == 0) {
        m_outcome.failure = reply->errorString();
        m_outcome.body.clear();
    }
    finish();
}

void AddressFetch::stop(const QString &failure)
{
    m_outcome.failure = failure;
    m_outcome.body.clear();
    abort();
    finish();
}

void AddressFetch::finish()
{
    m_limit.stop();
    m_outcome.elapsedMs = QDateTime::currentMSecsSinceEpoch() - m_startedMs;
    Q_EMIT finished();
}

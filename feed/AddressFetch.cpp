#include "AddressFetch.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

using namespace Qt::StringLiterals;

AddressFetch::AddressFetch(QNetworkAccessManager *network, int timeLimitMs, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_timeLimitMs(timeLimitMs)
{
}

AddressFetch::~AddressFetch()
{
    abort();
}

void AddressFetch::start(const QUrl &url)
{
    abort();
    m_outcome = Outcome();
    m_outcome.requested = url;
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    request(url);
}

void AddressFetch::abort()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void AddressFetch::request(const QUrl &url)
{
    m_outcome.final = url;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const qint64 left = m_timeLimitMs - (QDateTime::currentMSecsSinceEpoch() - m_startedMs);
    request.setTransferTimeout(int(qMax<qint64>(1, left)));
    request.setRawHeader("Accept",
                         "application/rss+xml, application/atom+xml, application/rdf+xml, "
                         "application/xml;q=0.9, text/xml;q=0.9, text/html;q=0.8, */*;q=0.5");
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            m_outcome.tlsErrors.append(error.errorString());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > MaxBodySize && m_reply) {
            m_outcome.failure = u"ответ больше %1 МБ"_s.arg(MaxBodySize / (1024 * 1024));
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &AddressFetch::onFinished);
}

void AddressFetch::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    m_reply.clear();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_outcome.status = status.isValid() ? status.toInt() : 0;
    m_outcome.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    m_outcome.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();

    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (m_outcome.failure.isEmpty() && m_outcome.status >= 300 && m_outcome.status < 400 && !location.isEmpty()) {
        const QUrl next = reply->url().resolved(location);
        m_outcome.redirects.append({reply->url(), next, m_outcome.status});
        if (m_outcome.redirects.size() > MaxRedirects)
            m_outcome.failure = u"больше %1 перенаправлений подряд"_s.arg(MaxRedirects);
        else if (next.scheme() != u"http"_s && next.scheme() != u"https"_s)
            m_outcome.failure = u"перенаправление на адрес, который не открывается по HTTP: %1"_s.arg(next.toString());
        else {
            request(next);
            return;
        }
        finish();
        return;
    }

    // An HTTP error still has a status and a body; only a failure without an answer is a failure.
    if (m_outcome.failure.isEmpty() && reply->error() != QNetworkReply::NoError && m_outcome.status == 0) {
        // The transfer timeout is the only cancel that reaches here: our own abort disconnects first.
        const bool timedOut
            = reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
        m_outcome.failure = timedOut ? u"нет ответа за %1 с"_s.arg(m_timeLimitMs / 1000) : reply->errorString();
    }
    if (m_outcome.failure.isEmpty())
        m_outcome.body = reply->readAll();
    finish();
}

void AddressFetch::finish()
{
    m_outcome.elapsedMs = QDateTime::currentMSecsSinceEpoch() - m_startedMs;
    Q_EMIT finished();
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one address the way a directory's robot would: every redirect is followed by hand so that each
// hop is seen, TLS errors are not ignored, and the whole takes at most the time limit. file: addresses
// are read as files (the sample's blog and feed are files beside the settings). The body is read as it
// comes and the fetch stops at the size cap, so an endless answer costs no more than the cap. A POST
// follows no redirect: sending the body on to an address the author never named is not ours to decide,
// so the first hop ends the fetch with its status and the hop in `redirects`.
class AddressFetch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressFetch)

public:
    static constexpr int MaxRedirects = 10;
    // A feed or a blog's front page larger than this is not a feed a directory takes either.
    static constexpr qint64 MaxBodySize = 10 * 1024 * 1024;

    struct Hop
    {
        QUrl from;
        QUrl to;
        int status = 0;
    };

    struct Outcome
    {
        QUrl requested;
        QUrl final;
        QList<Hop> redirects;
        // 0 for a file, or when no answer came.
        int status = 0;
        QString reason;
        // Set when the address could not be read at all (no answer, a refused connection, a missing file,
        // too many redirects, the time limit).
        QString failure;
        QStringList tlsErrors;
        QString contentType;
        QByteArray body;
        qint64 elapsedMs = 0;

        bool ok() const { return failure.isEmpty() && (status == 0 || (status >= 200 && status < 300)); }
    };

    AddressFetch(QNetworkAccessManager *network, int timeLimitMs, QObject *parent = nullptr);
    ~AddressFetch() override;

    void setMaxBodySize(qint64 bytes) { m_maxBodySize = bytes; }

    void start(const QUrl &url);
    void post(const QUrl &url, const QByteArray &body, const QByteArray &contentType);
    void abort();
    const Outcome &outcome() const { return m_outcome; }

Q_SIGNALS:
    void finished();

private:
    void begin(const QUrl &url);
    void request(const QUrl &url);
    // False when the body went over the cap and the fetch has stopped.
    bool readBody();
    void onFinished();
    // Ends the fetch early with `failure`, without waiting for the reply.
    void stop(const QString &failure);
    void finish();

    QNetworkAccessManager *m_network;
    int m_timeLimitMs;
    QPointer<QNetworkReply> m_reply;
    QTimer m_limit;
    qint64 m_maxBodySize = MaxBodySize;
    // Empty for a GET.
    QByteArray m_postType;
    QByteArray m_postBody;
    qint64 m_startedMs = 0;
    Outcome m_outcome;
};

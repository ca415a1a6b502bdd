#pragma once

#include "FeedFinding.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class AddressFetch;
class QNetworkAccessManager;

// Checks a blog's feed before a run, the way directories will: fetches the blog address and the feed
// address side by side, reads the feed, and looks for the feed's announcement on the blog page. Nothing
// blocks; `finished` brings the findings.
class FeedCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedCheck)

public:
    static constexpr int DefaultTimeLimitMs = 20000;

    struct Input
    {
        QString blogAddress;
        QString feedAddress;
        QString title;
        // Relative addresses (the sample's demo files) are resolved from here, as catalogue addresses are.
        QString folder;
    };

    explicit FeedCheck(QObject *parent = nullptr);
    ~FeedCheck() override;

    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    // Starts a check; one still running is abandoned.
    void start(const Input &input);
    // Abandons the fetches still running; no findings arrive for them.
    void cancel();
    bool isRunning() const { return m_pending > 0; }
    const QList<FeedFinding> &findings() const { return m_findings; }
    // The WebSub hubs the feed names, resolved against its address.
    const QList<QUrl> &hubs() const { return m_hubs; }

Q_SIGNALS:
    void finished(const QList<FeedFinding> &findings);

private:
    void onFetched();

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<AddressFetch> m_blog;
    std::unique_ptr<AddressFetch> m_feed;
    Input m_input;
    QList<FeedFinding> m_findings;
    QList<FeedFinding> m_addressProblems;
    QList<QUrl> m_hubs;
    int m_pending = 0;
    int m_timeLimitMs = DefaultTimeLimitMs;
};

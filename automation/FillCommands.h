#pragma once

#include "BlogProfile.h"
#include "FillReport.h"
#include "Result.h"
#include "TRSSAgregator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class LateFieldWatcher;
class PageModel;
class QWebEngineLoadingInfo;
class QWebEnginePage;

// The two commands that type the blog profile into an aggregator's form: go to site opens the
// aggregator's page and fills it once it has loaded and settled; fill form fills the page shown now.
// Neither submits anything nor shows anything; `filled` tells which elements got a value and `reportReady`
// what became of each row of the mapping. After a fill the page is watched for fields that appear late
// (LateFieldWatcher), and `reportReady` comes again whenever the watch fills one. A fill that finds a sign-in
// page instead of the entry's form waits for the author to sign in: the next page of the same site that shows
// the entry's fields is filled.
class FillCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FillCommands)

public:
    using ProfileProvider = std::function<BlogProfile()>;

    // Time between a completed load and the fill, for pages whose scripts still build the form.
    static constexpr int SettleMs = 550;

    explicit FillCommands(QWebEnginePage *page, QObject *parent = nullptr);
    ~FillCommands() override;

    // Navigates to `page`, the entry's page address (AgregatorList::pageUrl), and fills the page once it has
    // loaded and settled, with the profile that `profile` returns at that moment. Works on a copy of the
    // entry. A newer go to site replaces a waiting one; a failed load fills nothing. An invalid `page` (the
    // address was refused) gives an error of kind AddressRefused; nothing is loaded then and a waiting request
    // keeps waiting.
    Status goToSite(const TRSSAgregator &entry, const QUrl &page, ProfileProvider profile);

    // Fills the page shown now with the entry's field names. Does nothing without a page or an entry.
    void fillForm(const std::optional<TRSSAgregator> &entry, const BlogProfile &profile);
    // Fills the next page of a form of several steps: only the rows whose field names are in `fieldNames`
    // (fields the page shows empty). The report counts those rows and names the step.
    void fillStep(const TRSSAgregator &entry, const BlogProfile &profile, const QStringList &fieldNames, int step);

    bool isWaiting() const { return m_pending.has_value(); }
    // The page a go to site is loading and will fill, until it has loaded; empty otherwise.
    QUrl pageToFill() const { return m_pending && !m_pending->loaded ? m_pending->url : QUrl(); }
    bool isWatching() const;
    bool isWaitingForSignIn() const { return m_afterSignIn.has_value(); }
    // The HTTP status the page shown now was served with, 0 when unknown.
    int httpStatus() const { return m_httpStatus; }
    LateFieldWatcher *watcher() const { return m_watcher; }

Q_SIGNALS:
    void filled(const QStringList &elements);
    void reportReady(const FillReport &report);
    // Go to site typed nothing, and `reason` says why: the page went on to another site.
    void fillRefused(const QString &reason);

private:
    struct Request
    {
        TRSSAgregator entry;
        QUrl url;
        ProfileProvider profile;
        bool fromSettledPage = false;
        bool started = false;
        bool loaded = false;
    };

    struct AfterSignIn
    {
        TRSSAgregator entry;
        BlogProfile profile;
        QUrl site;
    };

    void onLoadFinished(bool ok);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void fillPending();
    void fillAfterSignIn();
    void fill(const TRSSAgregator &entry, const BlogProfile &profile, const QStringList &only = {}, int step = 1);

    QPointer<QWebEnginePage> m_page;
    PageModel *m_pageModel;
    LateFieldWatcher *m_watcher;
    int m_httpStatus = 0;
    QTimer m_settle;
    QTimer m_signInSettle;
    std::optional<Request> m_pending;
    std::optional<AfterSignIn> m_afterSignIn;
};

#pragma once

#include "BlogProfile.h"
#include "TRSSAgregator.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class FillCommands;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class SubmitWatch;
struct FormAnswer;

// Decides when the author has submitted an entry's form. A fill for the entry arms the watch. A form sent
// from the page afterwards (SubmitWatch) is the entry's only when it holds a field of the entry's mapping
// with a value; a login or search form on the way is not. The directory's answer then decides: when what
// follows shows no form with fields of the mapping within AnswerMs, the entry is submitted; when the same
// fields come back, it is not, and the page's error text is passed on; when other fields of the mapping
// show, they are the form's next step: they are filled while empty and the next submission is awaited.
// Following links on the entry's site keeps the watch armed; another site or another entry's fill ends it.
class SubmissionWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionWatcher)

public:
    using ProfileProvider = std::function<BlogProfile()>;

    static constexpr int AnswerMs = 15000;
    static constexpr int PollMs = 250;
    static constexpr int MaxSteps = 5;
    // A load begun this shortly before a navigating form's report is that form's answer.
    static constexpr int NavigationReportMs = 3000;

    SubmissionWatcher(QWebEnginePage *page, FillCommands *fill, ProfileProvider profile, QObject *parent = nullptr);
    ~SubmissionWatcher() override;

    // The next fill is the entry's: it arms the watch for it.
    void expectFill(const TRSSAgregator &entry);

    // The url of the entry the watch is armed for, if any.
    std::optional<QString> armedEntry() const;
    int step() const { return m_armed ? m_armed->step : 0; }
    bool isAwaitingAnswer() const { return m_awaiting.has_value(); }

Q_SIGNALS:
    // The entry `entryUrl` was submitted; `answer` is the address of the page that answered.
    void submitted(const QString &entryUrl, const QUrl &answer);
    // The directory showed the sent form again; `errorText` is what it says near the form, maybe nothing.
    void formReturned(const QString &errorText);
    // A form was sent that is not the entry's: no watch is armed, or the form holds no field of the mapping.
    void formIgnored();

private:
    struct Armed
    {
        TRSSAgregator entry;
        QUrl page;
        int step = 1;
    };
    struct Awaiting
    {
        QSet<QString> sent; // the mapping's fields the form held, in upper case
        bool navigated = false;
    };

    void onFilled();
    void onFormSent(const QStringList &fieldNames, bool navigates);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onUrlChanged(const QUrl &url);
    void ask(bool final);
    void decide(const FormAnswer &answer, bool final);
    void stopAwaiting();
    QStringList mappingFields() const;

    QPointer<QWebEnginePage> m_page;
    QPointer<FillCommands> m_fill;
    ProfileProvider m_profile;
    SubmitWatch *m_watch;
    std::optional<TRSSAgregator> m_pending;
    std::optional<Armed> m_armed;
    std::optional<Awaiting> m_awaiting;
    QTimer m_deadline;
    QTimer m_poll;
    QTimer m_settle;
    int m_question = 0;
    // The page's last load since the fill: the report of a sent form may come after its navigation began.
    QElapsedTimer m_loadStarted;
    bool m_loading = false;
};

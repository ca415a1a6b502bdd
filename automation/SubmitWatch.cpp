/*
 * Receives form reports from a page script over the web channel, filters them and emits
 * formSent(), and separately asks the page about given fields. A report goes from Bridge to
 * onSubmitted(), which drops repeated nonces, then applies the rate limit, then collects the field
 * names. inspect() uses none of that state: it runs a script and unpacks its answer into a
 * FormAnswer.
 */
#include "SubmitWatch.h"

#include "PageModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

// The one object the page-side script sees; its only slot is the one message the channel takes.
class SubmitWatch::Bridge final : public QObject
{
    Q_OBJECT

public:
    explicit Bridge(SubmitWatch *watch)
        : QObject(watch)
        , m_watch(watch)
    {
    }

public Q_SLOTS:
    void submitted(const QVariant &fields, const QString &address, bool navigates, const QString &nonce)
    {
        m_watch->onSubmitted(fields, address, navigates, nonce);
    }

private:
    // Also the bridge's parent, which deletes it, so a plain pointer is enough.
    SubmitWatch *m_watch;
};

SubmitWatch::SubmitWatch(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_pageModel(new PageModel(page, this))
    , m_bridge(new Bridge(this))
{
    // Registering comes first because it may insert the channel's client library, which then
    // stands ahead of the script below in the page's collection.
    m_pageModel->registerObject(u"submitWatch"_s, m_bridge);
    m_pageModel->installScript(u"submitWatch"_s, {{u"maxFields"_s, 200}}, PageModel::Frames::All);
    m_window.start();
}

SubmitWatch::~SubmitWatch() = default;

void SubmitWatch::onSubmitted(const QVariant &fields, const QString &address, bool navigates, const QString &nonce)
{
    // A frame's signed report, posted where the page's scripts read it, can be posted again by them, also
    // from a later document: each is heard once in the run.
    if (!nonce.isEmpty()) {
        if (m_nonces.contains(nonce))
            return;
        // Recorded before the rate limit is applied, so a signed report dropped by the limit stays
        // unheard when it is posted again.
        m_nonces.insert(nonce);
    }
    // The window is fixed, not sliding: ten reports at 900 ms and ten more at 1000 ms all pass,
    // because the second group opens a new window. Within one window the eleventh is dropped.
    if (m_window.elapsed() >= 1000) {
        m_window.restart();
        m_reportsInWindow = 0;
    }
    if (++m_reportsInWindow > MaxReportsPerSecond)
        return;
    QStringList names;
    // A field with name "title" and id "post-title" adds both strings; empty ones are skipped, and
    // equal ones appear twice.
    for (const QVariant &field : fields.toList()) {
        const QVariantMap map = field.toMap();
        for (const QString &key : {u"name"_s, u"id"_s}) {
            const QString name = map.value(key).toString();
            if (!name.isEmpty())
                names.append(name);
        }
    }
    Q_EMIT formSent(names, QUrl(address), navigates);
}

void SubmitWatch::inspect(const QStringList &fieldNames, std::function<void(const FormAnswer &)> done)
{
    m_pageModel->runScript(u"formAnswer"_s, {{u"fields"_s, QJsonArray::fromStringList(fieldNames)}},
                           [done = std::move(done)](const QVariant &result) {
                               const QVariantMap answer = result.toMap();
                               FormAnswer form;
                               // The key's presence decides, not the list's length: a page showing
                               // none of the fields is still known, while an invalid result leaves
                               // this false.
                               form.known = answer.contains(u"fields"_s);
                               for (const QVariant &field : answer.value(u"fields"_s).toList()) {
                                   const QVariantMap map = field.toMap();
                                   const QString name = map.value(u"name"_s).toString();
                                   form.shownFields.append(name);
                                   if (map.value(u"empty"_s).toBool())
                                       form.emptyFields.append(name);
                               }
                               for (const QVariant &choice : answer.value(u"choices"_s).toList()) {
                                   const QVariantMap map = choice.toMap();
                                   if (map.value(u"empty"_s).toBool())
                                       form.emptyChoices.append(map.value(u"name"_s).toString());
                               }
                               form.errorText = answer.value(u"error"_s).toString();
                               // Called for an invalid result too, and even after this watch is
                               // deleted, so `done` must be callable and must guard whatever it
                               // captures.
                               done(form);
                           });
}

#include "SubmitWatch.moc"

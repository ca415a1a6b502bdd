/*
 * Runs the catalogue check against real pages from two local servers and compares what it reports.
 * A test builds entries, starts a check and collects its resultReady signals until finished; the
 * field tests also give it a lookup that compares the entry's field names with the page. Timing is
 * part of what is tested: how many pages load together, what happens when an answer is held back,
 * and how long absent fields are waited for. Small time limits are used where the limit itself has
 * to run out.
 */
#include "BrowserProfile.h"
#include "FillReportLookup.h"
#include "HealthCheck.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "checks/MappingGuessReplacement.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace Qt::StringLiterals;
using Outcome = HealthCheckResult::Outcome;

namespace {

// The password input and the textarea let a test point an entry at a field of the wrong type, or
// at one that was renamed.
const QByteArray FormPage = "<!doctype html><html><body><form action=/done method=post>"
                            "<input name=site_url><input name=feed_title><input type=password name=pass>"
                            "<textarea name=about></textarea></form></body></html>";

// Tries to reach the user from the offscreen page; none of it may stall the check.
const QByteArray NoisyPage = "<!doctype html><html><body><form><input name=site_url></form><script>"
                             "window.open('/popup'); alert('hi'); confirm('sure?'); prompt('name');"
                             "</script></body></html>";

// Names two fields, the site's address and the feed's title. Roles left empty yield no finding, so
// a test that adds none expects two findings.
TRSSAgregator entry(const QString &url)
{
    TRSSAgregator e;
    e.url = url;
    e.field_url = u"site_url"_s;
    e.field_rss_name = u"feed_title"_s;
    return e;
}

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    // Listening without a port number makes the system pick a free one; once closed, a connection
    // to it is refused.
    server.close();
    return port;
}

} // namespace

// The servers live for the whole run and keep their pages between tests, so a test that needs a
// page of its own uses a path of its own.
class TestHealthCheck final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void eachKindOfOutcome();
    void atMostThreePagesAtOnce();
    void cancelMidRunLeavesNoPage();
    void emptyCatalogueFinishesAtOnce();
    void fieldsLookedUpWithReplacement();
    void renamedFieldGetsGuessedReplacement();
    void lateFieldsAreWaitedFor();
    void missingFieldReportedAtTimeLimit();
    void redirectToLoginIsReported();
    void fieldsInFrameOfAnotherOrigin();
    void laterStepIsWarning_data();
    void laterStepIsWarning();
    void movedElsewhere_data();
    void movedElsewhere();
    void ownProfileIsOffTheRecord();

private:
    QList<HealthCheckResult> run(HealthCheck &check, const QList<TRSSAgregator> &entries);

    TestHttpServer m_server;
    // Another origin: the same loopback address on another port.
    TestHttpServer m_otherServer;
};

void TestHealthCheck::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/form"_s, FormPage);
    m_server.setPage(u"/noisy"_s, NoisyPage);
    m_server.setPage(u"/popup"_s, "<p>popup</p>");
    m_server.setPage(u"/bad-request"_s, "<p>bad request</p>", 400);
    QVERIFY(m_otherServer.listen());
}

void TestHealthCheck::cleanup()
{
    // Also runs after a test that failed half-way, so its holds do not reach the next one.
    m_server.releaseHeld();
}

// Runs the check to its end and returns the results in catalogue order; they arrive in the order
// in which pages finish. A run longer than 60 seconds returns an empty list, which the caller's
// size check then catches. It does not suit an empty catalogue: finished would then be emitted
// inside start(), before the wait begins.
QList<HealthCheckResult> TestHealthCheck::run(HealthCheck &check, const QList<TRSSAgregator> &entries)
{
    QList<HealthCheckResult> results;
    connect(&check, &HealthCheck::resultReady, this, [&results](const HealthCheckResult &r) { results.append(r); });
    QSignalSpy finished(&check, &HealthCheck::finished);
    check.start(AgregatorList(entries));
    if (!finished.wait(60000))
        return {};
    std::sort(results.begin(), results.end(), [](const auto &a, const auto &b) { return a.index < b.index; });
    return results;
}

void TestHealthCheck::eachKindOfOutcome()
{
    // A limit that a loaded machine keeps well within for pages that answer: only the held page runs out.
    HealthCheck check(sharedBrowserProfile());
    check.setTimeLimit(20000);
    // In order: a page that opens, a path without a page (404), a refused connection, an address
    // that is not a web page, a page full of dialogs, and a page served with status 400. The
    // results below are checked by these positions.
    const QList<TRSSAgregator> entries{
        entry(m_server.url(u"/form"_s).toString()),         entry(m_server.url(u"/missing"_s).toString()),
        entry(u"http://127.0.0.1:%1/"_s.arg(closedPort())), entry(u"javascript:alert(1)"_s),
        entry(m_server.url(u"/noisy"_s).toString()),        entry(m_server.url(u"/bad-request"_s).toString()),
    };
    QSignalSpy progress(&check, &HealthCheck::progress);
    const QList<HealthCheckResult> results = run(check, entries);
    QCOMPARE(results.size(), entries.size());
    for (int i = 0; i < results.size(); ++i) {
        QCOMPARE(results[i].index, i);
        QCOMPARE(results[i].url, entries[i].url);
    }
    QCOMPARE(results[0].outcome, Outcome::Opens);
    QCOMPARE(results[0].outcomeText(check.timeLimit()), u"открывается"_s);
    QCOMPARE(results[1].outcome, Outcome::HttpError);
    QCOMPARE(results[1].httpCode, 404);
    QCOMPARE(results[1].outcomeText(check.timeLimit()), u"HTTP 404"_s);
    QCOMPARE(results[2].outcome, Outcome::NetworkError);
    // The engine may word the refusal as an error code or as a phrase, so either is accepted.
    QVERIFY2(results[2].errorText.contains(u"CONNECTION_REFUSED"_s, Qt::CaseInsensitive)
                 || results[2].errorText.contains(u"refused"_s, Qt::CaseInsensitive),
             qPrintable(results[2].errorText));
    QCOMPARE(results[3].outcome, Outcome::NetworkError);
    QCOMPARE(results[4].outcome, Outcome::Opens);
    QCOMPARE(results[5].outcome, Outcome::HttpError);
    QCOMPARE(results[5].outcomeText(check.timeLimit()), u"HTTP 400"_s);
    QCOMPARE(progress.last().at(0).toInt(), entries.size());
    // Pages may outlive the finished signal for a moment, so their number is waited for and not
    // read once.
    QTRY_COMPARE_WITH_TIMEOUT(check.livePages(), 0, 10000);
    // The noisy page called window.open('/popup'); no request means that no window was loaded for
    // it.
    QCOMPARE(m_server.requestCount(u"/popup"_s), 0);

    // A held answer leaves the load without a response, so the 3000 ms limit ends it, and the text
    // gives that limit in seconds.
    m_server.holdPage(u"/slow"_s);
    HealthCheck shortCheck(sharedBrowserProfile());
    shortCheck.setTimeLimit(3000);
    const QList<HealthCheckResult> slow = run(shortCheck, {entry(m_server.url(u"/slow"_s).toString())});
    QCOMPARE(slow.size(), 1);
    QCOMPARE(slow[0].outcome, Outcome::TimedOut);
    QCOMPARE(slow[0].outcomeText(shortCheck.timeLimit()), u"нет ответа за 3 с"_s);
    QTRY_COMPARE_WITH_TIMEOUT(shortCheck.livePages(), 0, 10000);
}

void TestHealthCheck::atMostThreePagesAtOnce()
{
    HealthCheck check(sharedBrowserProfile());
    QList<TRSSAgregator> entries;
    for (int i = 0; i < 5; ++i) {
        const QString path = u"/held%1"_s.arg(i);
        // The paths have no pages yet. The holds keep the first loads in flight, so the number of
        // requests shows how many pages the check opens together.
        m_server.holdPage(path);
        entries.append(entry(m_server.url(path).toString()));
    }
    QStringList requested;
    connect(&m_server, &TestHttpServer::requested, &check,
            [&requested](const QString &path) { requested.append(path); });
    QSignalSpy results(&check, &HealthCheck::resultReady);
    QSignalSpy finished(&check, &HealthCheck::finished);
    check.start(AgregatorList(entries));
    QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 3, 20000);
    // Three requests alone prove little, as a fourth could still be on its way; the extra second
    // gives it time to show up.
    QTest::qWait(1000);
    // The places are filled in catalogue order.
    QCOMPARE(requested, (QStringList{u"/held0"_s, u"/held1"_s, u"/held2"_s}));
    QCOMPARE(results.count(), 0);
    QVERIFY(check.isRunning());

    // Released pages free their places; the rest are served at once.
    for (int i = 0; i < 5; ++i)
        m_server.setPage(u"/held%1"_s.arg(i), FormPage);
    // This also ends the holds, so the last two paths, asked for only now, are answered without
    // waiting. The earlier three get the pages set above, because a response is built when it is
    // sent.
    m_server.releaseHeld();
    QVERIFY(finished.wait(30000));
    // The argument says whether the run was cancelled; the cancel test expects true here.
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(check.completed(), 5);
    QCOMPARE(results.count(), 5);
    // Five requests for five entries: none was loaded twice.
    QCOMPARE(requested.size(), 5);
}

void TestHealthCheck::cancelMidRunLeavesNoPage()
{
    HealthCheck check(sharedBrowserProfile());
    QList<TRSSAgregator> entries;
    // Each page its own address: the engine's cache makes loads of one address wait for each other.
    for (int i = 0; i < 6; ++i) {
        const QString path = u"/hang%1"_s.arg(i);
        m_server.holdPage(path);
        entries.append(entry(m_server.url(path).toString()));
    }
    int requested = 0;
    connect(&m_server, &TestHttpServer::requested, &check, [&requested] { ++requested; });
    QSignalSpy results(&check, &HealthCheck::resultReady);
    QSignalSpy finished(&check, &HealthCheck::finished);
    check.start(AgregatorList(entries));
    // All three places must be taken before the cancel, so that it meets both running loads and
    // entries still waiting.
    QTRY_COMPARE_WITH_TIMEOUT(requested, 3, 20000);
    QCOMPARE(check.livePages(), 3);

    check.cancel();
    // No event loop runs between cancel() and this line, so finished has to be emitted from within
    // the call, and just once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY(!check.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(check.livePages(), 0, 10000);
    // Late answers and queued entries now get their chance: with the holds gone and half a second
    // of events, there must be no result and no fourth request.
    m_server.releaseHeld();
    QTest::qWait(500);
    QCOMPARE(results.count(), 0);
    QCOMPARE(requested, 3);
}

void TestHealthCheck::emptyCatalogueFinishesAtOnce()
{
    HealthCheck check(sharedBrowserProfile());
    QSignalSpy finished(&check, &HealthCheck::finished);
    // The signal is counted straight after the call, so start() itself has to emit it.
    check.start(AgregatorList());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(check.livePages(), 0);
}

void TestHealthCheck::fieldsLookedUpWithReplacement()
{
    // The directory renamed its description field to "about" and asks for a password where the
    // catalogue expects an e-mail field.
    TRSSAgregator e = entry(m_server.url(u"/form"_s).toString());
    e.field_dsc = u"description"_s;
    e.field_email = u"pass"_s;
    e.field_keys = u"tags"_s;
    e.key_delimiter = u","_s;

    QStringList knownAsked;
    // Takes the place of a real guess and answers at once. It also records the names it was given,
    // so that the test can see what the lookup already counts as known.
    auto guess
        = [&knownAsked](QWebEnginePage *page, const QStringList &known, std::function<void(const QStringList &)> done) {
              QVERIFY(page);
              knownAsked = known;
              // A guess names a field for every role; "site_url" is taken by the entry already.
              done({u"site_url"_s, u""_s, u"feed_title"_s, u"about"_s, u"site_url"_s, u""_s});
          };
    HealthCheck check(sharedBrowserProfile());
    check.setFieldLookup(std::make_shared<FillReportLookup>(guess));
    const QList<HealthCheckResult> results = run(check, {e});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].outcome, Outcome::Opens);

    QStringList seen;
    // Packs each finding into one string: catalogue field, name, kind, other type, replacement.
    // The kinds seen here are 0 for a field that was found, 1 for one of the wrong type and 2 for
    // a missing one, so "field_dsc=description:2::about" is a missing field with "about" proposed.
    for (const FieldFinding &f : results[0].fields)
        seen.append(f.catalogueField + u'=' + f.name + u':' + QString::number(int(f.kind)) + u':' + f.otherKind + u':'
                    + f.replacement);
    QCOMPARE(seen,
             (QStringList{u"field_url=site_url:0::"_s, u"field_rss_name=feed_title:0::"_s,
                          u"field_dsc=description:2::about"_s, u"field_email=pass:1:password:"_s,
                          u"field_keys=tags:2::"_s}));
    // Names that were found are passed on; the missing ones and the password field are given as
    // empty, as is the feed address the entry does not name.
    QCOMPARE(knownAsked, (QStringList{u"site_url"_s, u""_s, u"feed_title"_s, u""_s, u""_s, u""_s}));
    // Fields that were found are left out, and a missing field without a replacement is shown by
    // its bare name.
    QCOMPARE(results[0].fieldProblems(),
             (QStringList{u"description → возможно, about"_s, u"pass (не текстовое поле: password)"_s, u"tags"_s}));
}

void TestHealthCheck::renamedFieldGetsGuessedReplacement()
{
    // The directory renamed "description" to "about"; its label still says what the field is for.
    m_server.setPage(u"/renamed"_s,
                     "<!doctype html><html><body><form method=post>"
                     "<label>Адрес сайта <input name=site_url></label>"
                     "<label>Название <input name=feed_title></label>"
                     "<label>Описание <textarea name=about></textarea></label></form></body></html>");
    TRSSAgregator e = entry(m_server.url(u"/renamed"_s).toString());
    e.field_dsc = u"description"_s;
    HealthCheck check(sharedBrowserProfile());
    // Here the program's own guess is used, so "about" has to be worked out from the page and not
    // from a prepared answer.
    check.setFieldLookup(std::make_shared<FillReportLookup>(mappingGuessReplacement()));
    const QList<HealthCheckResult> results = run(check, {e});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].outcome, Outcome::Opens);
    QCOMPARE(results[0].fieldProblems(), QStringList{u"description → возможно, about"_s});
    QTRY_COMPARE_WITH_TIMEOUT(check.livePages(), 0, 10000);
}

// The form is drawn by a script a while after the load, as many directories do.
void TestHealthCheck::lateFieldsAreWaitedFor()
{
    m_server.setPage(u"/late"_s,
                     "<!doctype html><html><body><script>setTimeout(function () {"
                     "document.body.innerHTML = '<form><input name=site_url><input name=feed_title></form>';"
                     "}, 1500);</script></body></html>");
    HealthCheck check(sharedBrowserProfile());
    // Leaves ample room after the 1.5 seconds at which the script draws the form.
    check.setTimeLimit(15000);
    check.setFieldLookup(std::make_shared<FillReportLookup>());
    const QList<HealthCheckResult> results = run(check, {entry(m_server.url(u"/late"_s).toString())});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].outcome, Outcome::Opens);
    QCOMPARE(results[0].fields.size(), 2);
    QCOMPARE(results[0].fieldProblems(), QStringList());
    // Shows that the check ended once the fields appeared and did not sit out its limit.
    QVERIFY(results[0].elapsedMs < check.timeLimit());
}

// A name the page never gets is missing once the time limit is up, on a page that did open.
void TestHealthCheck::missingFieldReportedAtTimeLimit()
{
    HealthCheck check(sharedBrowserProfile());
    check.setTimeLimit(3000);
    check.setFieldLookup(std::make_shared<FillReportLookup>());
    TRSSAgregator e = entry(m_server.url(u"/form"_s).toString());
    e.field_email = u"never_there"_s;
    const QList<HealthCheckResult> results = run(check, {e});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].outcome, Outcome::Opens);
    QCOMPARE(results[0].fieldProblems(), QStringList{u"never_there"_s});
    // The name could still appear until the last moment, so the check has to use up its 3000 ms;
    // the bound is 500 ms lower to allow for differences in timing.
    QVERIFY(results[0].elapsedMs >= 2500);
    QTRY_COMPARE_WITH_TIMEOUT(check.livePages(), 0, 10000);
}

void TestHealthCheck::redirectToLoginIsReported()
{
    m_server.setPage(u"/login"_s, "<!doctype html><form><input name=user><input type=password name=pw></form>");
    // The final path differs from the requested one, which is what makes this a redirect in the
    // report.
    m_server.setRedirect(u"/add"_s, "/login");
    // A closing slash added by the server is the same page.
    m_server.setRedirect(u"/form-dir"_s, "/form-dir/");
    m_server.setPage(u"/form-dir/"_s, FormPage);
    HealthCheck check(sharedBrowserProfile());
    check.setFieldLookup(std::make_shared<FillReportLookup>());
    const QList<HealthCheckResult> results
        = run(check, {entry(m_server.url(u"/add"_s).toString()), entry(m_server.url(u"/form-dir"_s).toString())});
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[0].outcome, Outcome::Redirects);
    const QString login = m_server.url(u"/login"_s).toString();
    QCOMPARE(results[0].finalUrl.toString(), login);
    QCOMPARE(results[0].outcomeText(check.timeLimit()), u"перенаправляет на "_s + login);
    // The fields of a page that the entry does not name would say nothing about the entry, so none
    // are reported even though a lookup is set.
    QVERIFY(results[0].fields.isEmpty());
    QCOMPARE(results[1].outcome, Outcome::Opens);
    QCOMPARE(results[1].outcomeText(check.timeLimit()), u"открывается"_s);
}

// The directory's form lives in a frame served from another origin, which no script of the page reaches.
void TestHealthCheck::fieldsInFrameOfAnotherOrigin()
{
    m_otherServer.setPage(u"/form-inner"_s,
                          "<!doctype html><form method=post><input name=site_url><input name=feed_url>"
                          "<input name=feed_title><textarea name=about></textarea><input type=email name=mail>"
                          "<button>Добавить</button></form>");
    // The frame's address differs from the page's by its port, and that is enough to make it
    // another origin.
    m_server.setPage(u"/framed-other"_s,
                     "<!doctype html><iframe src=" + m_otherServer.url(u"/form-inner"_s).toEncoded() + "></iframe>");
    TRSSAgregator e = entry(m_server.url(u"/framed-other"_s).toString());
    e.name = u"Каталог в рамке"_s;
    e.field_rss_url = u"feed_url"_s;
    e.field_dsc = u"about"_s;
    e.field_email = u"mail"_s;
    HealthCheck check(sharedBrowserProfile());
    check.setTimeLimit(10000);
    check.setFieldLookup(std::make_shared<FillReportLookup>(mappingGuessReplacement()));
    const QList<HealthCheckResult> results = run(check, {e});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].name, e.name);
    QCOMPARE(results[0].outcome, Outcome::Opens);
    // Site address, feed address, title, description and e-mail. The entry names no keywords
    // field, so there is no sixth finding.
    QCOMPARE(results[0].fields.size(), 5);
    QCOMPARE(results[0].fieldProblems(), QStringList());
    QVERIFY(!results[0].hasErrors());
    // With every name found inside the frame there is nothing left to wait for, so the run ends
    // before its limit.
    QVERIFY(results[0].elapsedMs < check.timeLimit());
}

// A form of two pages shows the feed and the e-mail only after its first page is sent.
void TestHealthCheck::laterStepIsWarning_data()
{
    // `page` is served as it stands unless `framePage` has content; then the test wraps that one
    // in a frame. `errors` is what hasErrors() must return.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("framePage");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<bool>("errors");

    // Missing fields are softened to "perhaps on the next step" when the form has some of the
    // entry's fields and a button that sends it.
    const QStringList later{u"feed_url (возможно, на следующем шаге)"_s, u"mail (возможно, на следующем шаге)"_s};
    const QByteArray firstStep = "<!doctype html><form method=post><input name=site_url><input name=feed_title>"
                                 "<input type=submit value=Далее></form>";
    QTest::newRow("first step") << firstStep << QByteArray() << later << false;
    QTest::newRow("first step in a frame of another origin") << QByteArray() << firstStep << later << false;
    // The button does not belong to the form, so nothing suggests a next step, and the missing
    // fields count as errors.
    QTest::newRow("button outside the form")
        << QByteArray("<!doctype html><form><input name=site_url><input name=feed_title></form><button>Далее</button>")
        << QByteArray() << QStringList{u"feed_url"_s, u"mail"_s} << true;
    // The form can be sent but holds none of the entry's names, so it is not taken for the first
    // step of the entry's form, and all four names are errors.
    QTest::newRow("no field of the entry")
        << QByteArray("<!doctype html><form method=post><input name=q><input type=submit></form>") << QByteArray()
        << QStringList{u"site_url"_s, u"feed_url"_s, u"feed_title"_s, u"mail"_s} << true;
}

void TestHealthCheck::laterStepIsWarning()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, framePage);
    QFETCH(QStringList, problems);
    QFETCH(bool, errors);

    // Makes an address for each row from its tag: "first step" becomes "/step-first-step".
    const QString path = u"/step-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    if (!framePage.isEmpty()) {
        m_otherServer.setPage(path, framePage);
        page = "<!doctype html><iframe src=" + m_otherServer.url(path).toEncoded() + "></iframe>";
    }
    m_server.setPage(path, page);
    TRSSAgregator e = entry(m_server.url(path).toString());
    e.field_rss_url = u"feed_url"_s;
    e.field_email = u"mail"_s;
    HealthCheck check(sharedBrowserProfile());
    // Each row lacks some names, and those are waited for until the limit, so a short one keeps
    // the test quick.
    check.setTimeLimit(3000);
    check.setFieldLookup(std::make_shared<FillReportLookup>());
    const QList<HealthCheckResult> results = run(check, {e});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].outcome, Outcome::Opens);
    QCOMPARE(results[0].fieldProblems(), problems);
    QCOMPARE(results[0].hasErrors(), errors);
}

void TestHealthCheck::movedElsewhere_data()
{
    // Pairs the address asked for with the one the load ended at. A change of scheme, an added
    // query, a closing slash or the case of the host still means the same page; another path or
    // another host means that the page has moved.
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("moved");
    QTest::newRow("same") << u"http://a.example/add"_s << u"http://a.example/add"_s << false;
    QTest::newRow("to https") << u"http://a.example/add"_s << u"https://a.example/add"_s << false;
    QTest::newRow("query added") << u"http://a.example/add"_s << u"http://a.example/add?lang=ru"_s << false;
    QTest::newRow("closing slash") << u"http://a.example/add"_s << u"http://a.example/add/"_s << false;
    QTest::newRow("root without path") << u"http://a.example"_s << u"http://a.example/"_s << false;
    QTest::newRow("host case") << u"http://A.example/add"_s << u"http://a.example/add"_s << false;
    // The query repeats the old path, yet the path itself is now "/login", and that decides.
    QTest::newRow("login path") << u"http://a.example/add"_s << u"http://a.example/login?next=/add"_s << true;
    QTest::newRow("other host") << u"http://a.example/add"_s << u"http://login.b.example/add"_s << true;
    QTest::newRow("www is another host") << u"http://a.example/add"_s << u"http://www.a.example/add"_s << true;
}

void TestHealthCheck::movedElsewhere()
{
    QFETCH(QString, requested);
    QFETCH(QString, final);
    QFETCH(bool, moved);
    // The comparison works on addresses alone, so no page is loaded.
    QCOMPARE(HealthCheck::movedElsewhere(QUrl(requested), QUrl(final)), moved);
}

// What a checked page stores stays out of the browser's profile: a cookie set in the check is not sent by
// the browser afterwards.
void TestHealthCheck::ownProfileIsOffTheRecord()
{
    // The cookie would reach the second page if the profile were shared: it has an hour to live,
    // the host is the same, and its default path is "/". An empty answer below therefore means
    // that the profiles are separate.
    m_server.setPage(u"/set-cookie"_s, "<!doctype html><script>document.cookie = 'checked=1; max-age=3600';</script>");
    m_server.setPage(u"/show-cookie"_s, "<!doctype html><body></body>");
    {
        // Built without a profile, the check uses one of its own, unlike the other tests that hand
        // it the browser's.
        HealthCheck check;
        QVERIFY(check.profile()->isOffTheRecord());
        QVERIFY(check.profile() != sharedBrowserProfile());
        const QList<HealthCheckResult> results = run(check, {entry(m_server.url(u"/set-cookie"_s).toString())});
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].outcome, Outcome::Opens);
        // Waits inside the block because a web engine profile has to outlive its pages, and the
        // check goes out of scope right after.
        QTRY_COMPARE_WITH_TIMEOUT(check.livePages(), 0, 10000);
    }
    // An ordinary page in the browser's shared profile, opened after the check is gone.
    QWebEnginePage browser(sharedBrowserProfile());
    QVERIFY(TestUtil::loadSync(&browser, m_server.url(u"/show-cookie"_s)));
    QCOMPARE(TestUtil::evaluateJavaScriptSync(&browser, u"document.cookie"_s).toString(), QString());
}

TARVELO_TEST_MAIN(TestHealthCheck)
#include "TestHealthCheck.moc"

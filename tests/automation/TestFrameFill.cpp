#include "BlogProfile.h"
#include "FillCommands.h"
#include "FillReport.h"
#include "LateFieldWatcher.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QSignalSpy>
#include <QWebEnginePage>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const BlogProfile Profile = SampleData::profile();

TRSSAgregator entry()
{
    return {u"http://127.0.0.1/"_s, u"url"_s, QString(), u"title"_s, QString(), QString(), u"email"_s, u","_s};
}

// Pages of the frame report what was typed into them to the page above, the one way across origins.
const QByteArray Reporter = "<script>document.addEventListener('change', function (e) {"
                            " parent.postMessage(e.target.name + '=' + e.target.value, '*'); }, true);</script>";

} // namespace

// Forms in frames of another origin, which only a script running inside the frame can reach.
class TestFrameFill final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherOriginFrameFilledAndNamed();
    void pageCannotForgeFrameAnswer();
    void strangerFrameGetsNoValue();

private:
    // Loads the outer page holding a frame of `innerPath` on another origin, named "addform", and the
    // frames `others`, named "other1", "other2" and so on.
    void loadWithFrame(const QString &innerPath, const QList<QUrl> &others = {});
    QString got() { return TestUtil::evaluateJavaScriptSync(m_page.get(), u"window.got.join(' ')"_s).toString(); }
    static const FillReportRow *row(const FillReport &report, const QString &catalogueField);

    TestHttpServer m_server;
    // A third origin, for a frame that is a stranger to the form's.
    TestHttpServer m_strangers;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<FillCommands> m_commands;
};

void TestFrameFill::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage(u"/inner"_s, "<!doctype html><form><input name=url><input name=email></form>" + Reporter);
    // The frame's own scripts see the request and answer it in the program's name, before and after it.
    m_server.setPage(
        u"/forger"_s,
        "<!doctype html><form><input name=email></form>" + Reporter
            + "<script>window.addEventListener('message', function (e) {"
              " if (!e.data || typeof e.data.tarveloFrame !== 'string') return;"
              " var request = JSON.parse(e.data.tarveloFrame).payload.request;"
              " var body = JSON.stringify({ kind: 'filled', nonce: String(Math.random()), payload: { request: request,"
              " kind: 'filled', rows: [{ outcome: 'filled', elements: ['INPUT#fake'] }], author: ['forged'] } });"
              " parent.postMessage({ tarveloFrame: body, signature: 'x' }, '*');"
              " parent.postMessage('forged-sent', '*'); });</script>");
    // A frame with no field, whose own script hands the page above every message it gets.
    QVERIFY(m_strangers.listen());
    m_strangers.setPage(u"/stranger"_s,
                        "<!doctype html><p>Реклама</p><script>addEventListener('message', function (e) {"
                        " parent.postMessage('stranger got ' + JSON.stringify(e.data), '*'); });"
                        "</script>");
}

void TestFrameFill::init()
{
    m_page = std::make_unique<QWebEnginePage>();
    m_commands = std::make_unique<FillCommands>(m_page.get());
}

void TestFrameFill::cleanup()
{
    m_commands.reset();
    m_page.reset();
}

const FillReportRow *TestFrameFill::row(const FillReport &report, const QString &catalogueField)
{
    for (const FillReportRow &r : report.rows) {
        if (r.catalogueField == catalogueField)
            return &r;
    }
    return nullptr;
}

void TestFrameFill::loadWithFrame(const QString &innerPath, const QList<QUrl> &others)
{
    QUrl inner = m_server.url(innerPath);
    inner.setHost(u"localhost"_s);
    QByteArray outer = "<!doctype html><input name=title><iframe name=addform src=\"" + inner.toEncoded()
        + "\"></iframe><script>window.got = []; window.addEventListener('message', function (e) {"
          " if (typeof e.data === 'string') window.got.push(e.data); });</script>";
    for (qsizetype i = 0; i < others.size(); ++i)
        outer += "<iframe name=other" + QByteArray::number(i + 1) + " src=\"" + others[i].toEncoded() + "\"></iframe>";
    m_server.setPage(u"/outer"_s, outer);
    QSignalSpy loaded(m_page.get(), &QWebEnginePage::loadFinished);
    m_page->load(m_server.url(u"/outer"_s));
    QVERIFY(loaded.wait(20000));
}

void TestFrameFill::otherOriginFrameFilledAndNamed()
{
    loadWithFrame(u"/inner"_s);
    QSignalSpy reports(m_commands.get(), &FillCommands::reportReady);
    m_commands->fillForm(entry(), Profile);

    // The main frame answers at once; the frame's part follows as an update of the report.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty()
                                 && row(reports.last().at(0).value<FillReport>(), u"field_url"_s)->outcome
                                     == FillReportRow::Outcome::Filled
                                 && row(reports.last().at(0).value<FillReport>(), u"field_email"_s)->outcome
                                     == FillReportRow::Outcome::Filled,
                             20000);
    const FillReport report = reports.last().at(0).value<FillReport>();
    QCOMPARE(row(report, u"field_rss_name"_s)->text(), u"Название блога «title»: заполнено: поле ввода"_s);
    QCOMPARE(row(report, u"field_url"_s)->text(), u"Адрес блога «url»: заполнено: поле ввода во фрейме «addform»"_s);
    QCOMPARE(report.filledCount(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(got(), u"url=http://blog.example/ email=me@blog.example"_s, 20000);
}

void TestFrameFill::pageCannotForgeFrameAnswer()
{
    loadWithFrame(u"/forger"_s);
    QSignalSpy reports(m_commands.get(), &FillCommands::reportReady);
    m_commands->fillForm(entry(), Profile);

    // The frame's honest answer for the e-mail arrives, then the page's forgery for the address.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty()
                                 && row(reports.last().at(0).value<FillReport>(), u"field_email"_s)->outcome
                                     == FillReportRow::Outcome::Filled,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(got().contains(u"forged-sent"_s), 20000);
    // Let the watch carry any change of its report to the window.
    QTest::qWait(LateFieldWatcher::PollMs * 4);
    const FillReport report = reports.last().at(0).value<FillReport>();
    QCOMPARE(row(report, u"field_url"_s)->outcome, FillReportRow::Outcome::Missing);
    QVERIFY(!report.leftToAuthor.contains(u"forged"_s));
    // The page answered both the question by field name and the e-mail sent after the frame's answer.
    QCOMPARE(got(), u"forged-sent email=me@blog.example forged-sent"_s);
}

void TestFrameFill::strangerFrameGetsNoValue()
{
    QUrl stranger = m_strangers.url(u"/stranger"_s);
    stranger.setHost(u"localhost"_s);
    loadWithFrame(u"/inner"_s, {stranger});
    QSignalSpy reports(m_commands.get(), &FillCommands::reportReady);
    m_commands->fillForm(entry(), Profile);

    // The frame with the fields is filled as before.
    QTRY_COMPARE_WITH_TIMEOUT(
        got().contains(u"url=http://blog.example/"_s) + got().contains(u"email=me@blog.example"_s), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty()
                                 && row(reports.last().at(0).value<FillReport>(), u"field_email"_s)->outcome
                                     == FillReportRow::Outcome::Filled,
                             20000);
    QTest::qWait(LateFieldWatcher::PollMs * 4);
    // The stranger was asked for the fields by name, and learnt no value.
    const QStringList strangerGot
        = TestUtil::evaluateJavaScriptSync(
              m_page.get(), u"window.got.filter(function (m) { return m.startsWith('stranger got '); })"_s)
              .toStringList();
    QVERIFY(!strangerGot.isEmpty());
    for (const QString &message : strangerGot) {
        QVERIFY2(!message.contains(u"blog.example"_s), qPrintable(message));
    }
}

TARVELO_TEST_MAIN(TestFrameFill)
#include "TestFrameFill.moc"

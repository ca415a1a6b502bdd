/*
 * Runs PingRun against a local HTTP server and checks both what it sends and how it words the
 * reply. The data methods hold raw HTTP answers built by the helpers below; the test methods hand
 * them out through a responder, start the run and wait for its signals. The PingResult is read
 * from the second argument of the answered signal. Request bodies kept by the server are then
 * parsed without PingRun's help and compared with the blog's values.
 */
#include "Ping.h"
#include "PingRun.h"
#include "TestHttpServer.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The title holds & and < >, and the feed address holds an &. A call written without XML escaping
// would not parse, and a form written without percent-encoding would break hub.url apart at
// "&b=2".
const PingBlog Blog{u"Чай & <кофе>"_s, u"https://blog.example/"_s, u"https://blog.example/feed?a=1&b=2"_s};

// Builds a complete answer, status line included, so a row can give any status with its reason,
// such as "404 Not Found". The length is counted in bytes from the body, and the connection closes
// after one answer, so a second call has to connect anew.
QByteArray http(const QByteArray &status, const QByteArray &body, const QByteArray &type = "text/xml")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

// The message goes in as raw XML. A row may pass bare text, which XML-RPC takes as a string, or
// its own <string> element, but must escape special characters itself, as in "Blog &amp; feed
// unknown".
QByteArray response(bool flerror, const QByteArray &message)
{
    return http("200 OK",
                "<?xml version=\"1.0\"?><methodResponse><params><param><value><struct>"
                "<member><name>flerror</name><value><boolean>"
                    + QByteArray(flerror ? "1" : "0")
                    + "</boolean></value></member>"
                      "<member><name>message</name><value>"
                    + message + "</value></member></struct></value></param></params></methodResponse>");
}

// A fault travels with 200 OK, as XML-RPC reports it in the body. The status alone therefore
// cannot tell it from an accepted ping.
QByteArray fault(int code, const QByteArray &text)
{
    return http("200 OK",
                "<?xml version=\"1.0\"?><methodResponse><fault><value><struct>"
                "<member><name>faultCode</name><value><int>"
                    + QByteArray::number(code)
                    + "</int></value></member><member><name>faultString</name><value><string>" + text
                    + "</string></value></member></struct></value></fault></methodResponse>");
}

// The method and string arguments of a call, read here on their own so that the writer is checked.
std::pair<QString, QStringList> readCall(const QByteArray &body)
{
    QXmlStreamReader xml(body);
    QString method;
    QStringList arguments;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText() returns the text with entities resolved and stops at the closing tag,
        // so the loop goes on from there and the arguments stay in document order.
        if (xml.isStartElement() && xml.name() == u"methodName"_s)
            method = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"string"_s)
            arguments.append(xml.readElementText());
    }
    // A parse error takes the place of the method name, so the comparison with the expected call
    // fails and prints the reason.
    return {xml.hasError() ? u"(not XML) "_s + xml.errorString() : method, arguments};
}

} // namespace

// Has no fields: a test method makes its own server and run, so rows share nothing but the
// constant blog.
class TestPing final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void xmlRpcAnswers_data();
    void xmlRpcAnswers();
    void webSubAnswers_data();
    void webSubAnswers();
    void onlyHttp();
};

// The first two columns are the answers to extendedPing and to ping, and "calls" lists the methods
// that must arrive, in order. An empty answer marks a method the row does not expect to be called,
// except in "never answers".
void TestPing::xmlRpcAnswers_data()
{
    QTest::addColumn<QByteArray>("extendedAnswer");
    QTest::addColumn<QByteArray>("pingAnswer");
    QTest::addColumn<PingServer::Method>("method");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("accepted");

    const QStringList extended{u"weblogUpdates.extendedPing"_s};
    const QStringList older{u"weblogUpdates.ping"_s};
    const QByteArray none;
    QTest::newRow("accepted") << response(false, "Thanks for the ping.") << none << PingServer::Method::ExtendedPing
                              << extended << u"принят: Thanks for the ping."_s << true;
    QTest::newRow("accepted, ping") << none << response(false, "<string>ok</string>") << PingServer::Method::Ping
                                    << older << u"принят: ok"_s << true;
    QTest::newRow("rejected") << response(true, "Blog &amp; feed unknown") << none << PingServer::Method::ExtendedPing
                              << extended << u"отклонён: Blog & feed unknown"_s << false;
    QTest::newRow("fault") << fault(17, "Too many pings") << none << PingServer::Method::ExtendedPing << extended
                           << u"ошибка 17: Too many pings"_s << false;
    // The fault on extendedPing leads to a second request with ping, and only the second answer is
    // reported. Hence two names in "calls" but one accepted result.
    QTest::newRow("method not found, then ping")
        << fault(-32601, "requested method not found") << response(false, "Thanks") << PingServer::Method::ExtendedPing
        << extended + older << u"принят: Thanks"_s << true;
    // A server set to ping starts with the older method, so the same fault is final: one call, and
    // the fault itself becomes the text.
    QTest::newRow("ping not found is not retried")
        << none << fault(-32601, "requested method not found") << PingServer::Method::Ping << older
        << u"ошибка -32601: requested method not found"_s << false;
    QTest::newRow("html") << http("200 OK", "<html><body>Hello</body></html>", "text/html") << none
                          << PingServer::Method::ExtendedPing << extended << u"ответ не XML-RPC"_s << false;
    QTest::newRow("500") << http("500 Internal Server Error", "oops") << none << PingServer::Method::ExtendedPing
                         << extended << u"500 Internal Server Error"_s << false;
    // Location is relative, but the text must name the full address. %1 stands for the server's
    // address, which is known only once the test is listening.
    QTest::newRow("redirect") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n"
                                            "Connection: close\r\n\r\n")
                              << none << PingServer::Method::ExtendedPing << extended
                              << u"перенаправляет на %1/elsewhere"_s << false;
    // The body is 2 × 1024 × 1024 = 2097152 bytes, twice the limit named in the expected text.
    QTest::newRow("2 MB") << http("200 OK", QByteArray(2 * 1024 * 1024, 'x')) << none
                          << PingServer::Method::ExtendedPing << extended << u"ответ больше 1 МБ"_s << false;
    // The limit of 1000 ms set in the test is the "1 с" of this text; change one and the other
    // must follow.
    QTest::newRow("never answers") << none << none << PingServer::Method::ExtendedPing << extended
                                   << u"нет ответа за 1 с"_s << false;
    // Each level repeats the one below it 16 times, so &d; stands for 16 × 16 × 16 = 4096 copies
    // of the first entity. The answer must be refused although its flerror is 0.
    QTest::newRow("entity bomb") << http("200 OK",
                                         "<?xml version=\"1.0\"?><!DOCTYPE methodResponse ["
                                         "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                                         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                         "<methodResponse><params><param><value><struct><member><name>flerror"
                                         "</name><value><boolean>0</boolean></value></member><member><name>"
                                         "message</name><value>&d;</value></member></struct></value></param>"
                                         "</params></methodResponse>")
                                 << none << PingServer::Method::ExtendedPing << extended << u"ответ не XML-RPC"_s
                                 << false;
}

void TestPing::xmlRpcAnswers()
{
    QFETCH(QByteArray, extendedAnswer);
    QFETCH(QByteArray, pingAnswer);
    QFETCH(PingServer::Method, method);
    QFETCH(QStringList, calls);
    QFETCH(QString, expected);
    QFETCH(bool, accepted);

    TestHttpServer server;
    QVERIFY(server.listen());
    // The answer is chosen by the method in the body, so one address can refuse extendedPing and
    // then accept ping. The lambda refers to locals of the test, which outlive the run.
    server.setResponder(u"/RPC2"_s, [&](const QByteArray &body) {
        return readCall(body).first == u"weblogUpdates.ping"_s ? pingAnswer : extendedAnswer;
    });
    PingRun run;
    run.setTimeLimit(1000);
    // The spies are attached before start(), or a signal sent early would be missed.
    QSignalSpy answered(&run, &PingRun::answered);
    QSignalSpy finished(&run, &PingRun::finished);
    run.start({{{}, server.url(u"/RPC2"_s).toString(), PingServer::Kind::XmlRpc, method}}, Blog);
    QVERIFY(run.isRunning());
    // Waits for the end of the run and not for the first answer, so the next check also proves
    // that a retry reports one result, not two. The wait is ten times the run's own limit.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(answered.size(), 1);
    const auto result = answered.first().at(1).value<PingResult>();
    QCOMPARE(result.text, expected.contains(u"%1"_s) ? expected.arg(server.url({}).toString()) : expected);
    QCOMPARE(result.accepted, accepted);
    // Shows that the redirect is reported but not followed.
    QCOMPARE(server.requestCount(u"/elsewhere"_s), 0);

    const QList<QByteArray> bodies = server.bodies(u"/RPC2"_s);
    // The sizes are compared first: a failed QCOMPARE leaves the method, which keeps calls.at(i)
    // below in range.
    QCOMPARE(bodies.size(), calls.size());
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        const auto [name, arguments] = readCall(bodies.at(i));
        QCOMPARE(name, calls.at(i));
        // The older method takes title and address; the extended one takes the address twice and
        // then the feed. The values are compared unescaped, which proves the round trip through
        // XML.
        const QStringList expectedArguments = name == u"weblogUpdates.ping"_s
            ? QStringList{Blog.title, Blog.url}
            : QStringList{Blog.title, Blog.url, Blog.url, Blog.feedUrl};
        QCOMPARE(arguments, expectedArguments);
    }
}

void TestPing::webSubAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("202") << http("202 Accepted", {}) << u"принят"_s << true;
    QTest::newRow("204") << http("204 No Content", {}) << u"принят"_s << true;
    // Only the first line of the body is shown, with its leading blanks cut; "second line" must
    // not appear.
    QTest::newRow("400 with a body") << http("400 Bad Request", "  hub.url is not a topic of this hub\nsecond line")
                                     << u"400 Bad Request: hub.url is not a topic of this hub"_s << false;
}

void TestPing::webSubAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, expected);
    QFETCH(bool, accepted);

    TestHttpServer hub;
    QVERIFY(hub.listen());
    hub.setResponder(u"/hub"_s, [&](const QByteArray &) { return answer; });
    PingRun run;
    QSignalSpy answered(&run, &PingRun::answered);
    run.start({{{}, hub.url(u"/hub"_s).toString(), PingServer::Kind::WebSub}}, Blog);
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
    const auto result = answered.first().at(1).value<PingResult>();
    QCOMPARE(result.text, expected);
    QCOMPARE(result.accepted, accepted);

    QCOMPARE(hub.bodies(u"/hub"_s).size(), 1);
    // A percent-encoded form is plain ASCII, so Latin-1 loses nothing. Full decoding must give
    // back the feed address with its own & as a single hub.url, and the order of the two items is
    // checked too.
    const QUrlQuery form(QString::fromLatin1(hub.bodies(u"/hub"_s).first()));
    QCOMPARE(form.queryItems(QUrl::FullyDecoded),
             (QList<std::pair<QString, QString>>{{u"hub.mode"_s, u"publish"_s}, {u"hub.url"_s, Blog.feedUrl}}));
}

// Other schemes get an answer in words instead of a request. Both servers must be answered, so one
// refused address does not end the run for the next.
void TestPing::onlyHttp()
{
    PingRun run;
    QSignalSpy answered(&run, &PingRun::answered);
    run.start({{{}, u"file:///etc/passwd"_s}, {{}, u"ftp://example.org/RPC2"_s}}, Blog);
    QTRY_COMPARE(answered.size(), 2);
    for (const QList<QVariant> &arguments : answered)
        QCOMPARE(arguments.at(1).value<PingResult>().text, u"пингуются только адреса http и https"_s);
}

// Signals and sockets need an event loop, so there is a core application, but no GUI.
QTEST_GUILESS_MAIN(TestPing)
#include "TestPing.moc"

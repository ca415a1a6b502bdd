#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's browser profile across runs of the program.
class TestBrowserProfile final : public QObject
{
    Q_OBJECT

private slots:
    void sessionCookieSurvivesRestart();
};

void TestBrowserProfile::sessionCookieSurvivesRestart()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    // A session cookie, as a directory's login sets it: no expiry date.
    server.setPage(u"/"_s,
                   "<!doctype html><script>var before = document.cookie;"
                   "document.cookie = 'sid=1; path=/';"
                   "document.title = 'seen:' + before;</script>");
    QTemporaryDir home;
    QVERIFY(home.isValid());

    const auto run = [&] {
        QProcess runner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path());
        runner.setProcessEnvironment(environment);
        runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        runner.start(QStringLiteral(BROWSER_PROFILE_RUNNER), {server.url(u"/"_s).toString()});
        // The server answers from this process's event loop.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(runner.state() == QProcess::NotRunning, 120000); }();
        return QString::fromLocal8Bit(runner.readAllStandardOutput()).trimmed();
    };
    QCOMPARE(run(), u"seen:"_s);
    QCOMPARE(run(), u"seen:sid=1"_s);
}

TARVELO_TEST_MAIN(TestBrowserProfile)
#include "TestBrowserProfile.moc"

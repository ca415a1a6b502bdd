/*
 * Checks which arguments CommandLine::answer replies to with text and exit code 0, and which it
 * leaves alone by returning no exit code and writing nothing. The replies go to a stream held in a
 * string, so no process has to be started.
 */
#include "startup/CommandLine.h"
#include "startup/TarveloApplication.h"

#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

class TestCommandLine final : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts contain the program's name and version, so the identity is set before the
    // first row.
    void initTestCase() { TarveloApplication::setIdentity(); }
    void answer_data();
    void answer();
};

void TestCommandLine::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("outputContains");

    QTest::newRow("--version") << QStringList{u"--version"_s} << true << u"Tarvelo 0.0.0.2\n"_s;
    QTest::newRow("-v") << QStringList{u"-v"_s} << true << u"Tarvelo 0.0.0.2\n"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << true << u"--version"_s;
    QTest::newRow("usage names the executable") << QStringList{u"--help"_s} << true << u"Usage: Tarvelo [options]"_s;
    QTest::newRow("-h") << QStringList{u"-h"_s} << true << u"Tarvelo.ini"_s;
    QTest::newRow("--help-all") << QStringList{u"--help-all"_s} << true << u"--help"_s;
    // Help is given even when an unknown option comes before it.
    QTest::newRow("help among others") << QStringList{u"--unknown"_s, u"--help"_s} << true << u"--version"_s;
    QTest::newRow("nothing") << QStringList{} << false << QString();
    // On its own an unknown option is no error here: it gets neither a message nor an exit code.
    QTest::newRow("unknown option kept") << QStringList{u"--restarted"_s} << false << QString();
    QTest::newRow("Qt's own options") << QStringList{u"-platform"_s, u"offscreen"_s} << false << QString();
    QTest::newRow("a file") << QStringList{u"notes.ini"_s} << false << QString();
}

void TestCommandLine::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, answered);
    QFETCH(QString, outputContains);
    QString output;
    QTextStream out(&output);

    // The list begins with the program's name, as argv does.
    const std::optional<int> exitCode = CommandLine::answer(QStringList{u"Tarvelo"_s} + arguments, out);
    QCOMPARE(exitCode.has_value(), answered);
    if (!answered) {
        // An unanswered command line must leave no partial output behind.
        QVERIFY(output.isEmpty());
        return;
    }
    QCOMPARE(*exitCode, 0);
    QVERIFY2(output.contains(outputContains), qPrintable(output));
}

// Runs without an application object, so answer() has to manage without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"

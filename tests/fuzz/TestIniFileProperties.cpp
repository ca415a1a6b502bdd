/*
 * Replays stored inputs through IniFileProperties::check: the data function makes one row from
 * each matching file, and the test body fails with the text that the check returns.
 */
#include "IniFileProperties.h"

#include "TestUtil.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestIniFileProperties final : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestIniFileProperties::replay_data()
{
    QTest::addColumn<QString>("path");

    // The fuzzer's seeds are the settings-file fixtures; its regressions are inputs that once failed.
    const QStringList dirs = {TestUtil::dataPath(u"ini"_s), TestUtil::dataPath(u"catalogue"_s),
                              QStringLiteral(TARVELO_FUZZ_DIR) + u"/regressions"_s};
    int rows = 0;
    for (const QString &dir : dirs) {
        const QStringList files = QDir(dir).entryList({u"*.ini"_s, u"*.expected"_s, u"*.bin"_s}, QDir::Files);
        for (const QString &file : files) {
            QTest::newRow(qPrintable(QDir(dir).dirName() + u'/' + file)) << QDir(dir).filePath(file);
            ++rows;
        }
    }
    // QDir lists a missing folder as empty instead of failing, so this floor is what catches a
    // wrong path; 20 rows fail, 21 pass.
    QVERIFY2(rows > 20, "the fixture folders were not found");
}

void TestIniFileProperties::replay()
{
    QFETCH(QString, path);

    const QByteArray input = TestUtil::readFile(path);
    // A null array counts as a failed read, so it stops here and does not reach the check.
    QVERIFY(!input.isNull());
    const std::optional<QString> failed = IniFileProperties::check(input);
    QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
}

QTEST_APPLESS_MAIN(TestIniFileProperties)

#include "TestIniFileProperties.moc"

#include "CsvWriter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCsvWriter final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldIsQuoted_data();
    void fieldIsQuoted();
    void writesWholeFile();
    void unwritablePathIsAnError();
};

void TestCsvWriter::fieldIsQuoted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << u"http://a.example/add"_s << QByteArray("\"http://a.example/add\"\r\n");
    QTest::newRow("empty") << QString() << QByteArray("\"\"\r\n");
    QTest::newRow("comma and semicolon") << u"a,b; c"_s << QByteArray("\"a,b; c\"\r\n");
    QTest::newRow("quotes doubled") << u"say \"hi\""_s << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line break kept inside") << u"one\ntwo"_s << QByteArray("\"one\ntwo\"\r\n");
    QTest::newRow("cyrillic as utf-8") << u"открывается"_s << QByteArray("\"открывается\"\r\n");
    QTest::newRow("formula =") << u"=HYPERLINK(\"http://x.example\")"_s
                               << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\")\"\r\n");
    QTest::newRow("formula +") << u"+1+2"_s << QByteArray("\"'+1+2\"\r\n");
    QTest::newRow("formula -") << u"-2+3"_s << QByteArray("\"'-2+3\"\r\n");
    QTest::newRow("formula @") << u"@SUM(A1)"_s << QByteArray("\"'@SUM(A1)\"\r\n");
    QTest::newRow("formula after tab") << u"\t=1"_s << QByteArray("\"'\t=1\"\r\n");
    QTest::newRow("formula after CR") << u"\r=1"_s << QByteArray("\"'\r=1\"\r\n");
    QTest::newRow("formula sign inside is kept") << u"a=b+c-d@e"_s << QByteArray("\"a=b+c-d@e\"\r\n");
    QTest::newRow("leading space then =") << u" =1"_s << QByteArray("\" =1\"\r\n");
}

void TestCsvWriter::fieldIsQuoted()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, line);
    QCOMPARE(CsvWriter::text({{field}}), "\xEF\xBB\xBF" + line);
}

void TestCsvWriter::writesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.csv"_s);
    QCOMPARE(CsvWriter::write(path, {{u"a"_s, u"b"_s}, {u"1"_s, u"2"_s}}), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF\"a\",\"b\"\r\n\"1\",\"2\"\r\n"));
}

void TestCsvWriter::unwritablePathIsAnError()
{
    QTemporaryDir dir;
    const Status error = CsvWriter::write(dir.filePath(u"no/such/folder/out.csv"_s), {{u"a"_s}});
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::WriteRefused);
    QVERIFY(error->message().contains(u"out.csv"_s));
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "TestCsvWriter.moc"

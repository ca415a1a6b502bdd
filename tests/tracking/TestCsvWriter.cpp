/*
 * Checks the CSV export from a single field up to a file on disk. The expected bytes are spelled
 * out in full: a UTF-8 byte order mark, each field in quotes, commas between fields and CRLF after
 * each row. A write that succeeds returns an empty Status, and one that fails returns the error in
 * it.
 */
#include "CsvWriter.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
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
    void writesModelAsShown();
    void unwritablePathIsAnError();
};

// Each row pairs a field with the line it must become, without the byte order mark, which the test
// adds itself.
void TestCsvWriter::fieldIsQuoted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << u"http://a.example/add"_s << QByteArray("\"http://a.example/add\"\r\n");
    // A null string still gives a pair of quotes, so the column is not lost.
    QTest::newRow("empty") << QString() << QByteArray("\"\"\r\n");
    QTest::newRow("comma and semicolon") << u"a,b; c"_s << QByteArray("\"a,b; c\"\r\n");
    QTest::newRow("quotes doubled") << u"say \"hi\""_s << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line break kept inside") << u"one\ntwo"_s << QByteArray("\"one\ntwo\"\r\n");
    QTest::newRow("cyrillic as utf-8") << u"открывается"_s << QByteArray("\"открывается\"\r\n");
    // A leading formula sign gets an apostrophe before it, so that a spreadsheet shows the text
    // and does not calculate it. Both rules apply here: the apostrophe goes in front and the inner
    // quotes are doubled.
    QTest::newRow("formula =") << u"=HYPERLINK(\"http://x.example\")"_s
                               << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\")\"\r\n");
    QTest::newRow("formula +") << u"+1+2"_s << QByteArray("\"'+1+2\"\r\n");
    QTest::newRow("formula -") << u"-2+3"_s << QByteArray("\"'-2+3\"\r\n");
    QTest::newRow("formula @") << u"@SUM(A1)"_s << QByteArray("\"'@SUM(A1)\"\r\n");
    // The apostrophe goes before the tab or carriage return, and that character is kept.
    QTest::newRow("formula after tab") << u"\t=1"_s << QByteArray("\"'\t=1\"\r\n");
    QTest::newRow("formula after CR") << u"\r=1"_s << QByteArray("\"'\r=1\"\r\n");
    // The signs matter at the start of a field; in the middle, or after a space as in the next
    // row, the text stays as it was.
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

// A sorted view exports what it shows: the header, then the rows in the view's order, display texts only.
void TestCsvWriter::writesModelAsShown()
{
    QStandardItemModel source(0, 2);
    source.setHorizontalHeaderLabels({u"№"_s, u"Адрес"_s});
    // The numbers tell the sort orders apart: descending by value gives 10, 2, while descending by
    // text would give 2, 10. That is also the source's own order, so an export that skipped the
    // proxy would fail too.
    for (const auto &[number, address] : {std::pair{2, u"b.example"_s}, std::pair{10, u"a.example"_s}}) {
        auto *first = new QStandardItem(QString::number(number));
        first->setData(number, Qt::UserRole);
        first->setData(u"hidden"_s, Qt::ToolTipRole);
        source.appendRow({first, new QStandardItem(address)});
    }
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&source);
    sorted.setSortRole(Qt::UserRole);
    sorted.sort(0, Qt::DescendingOrder);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.csv"_s);
    QCOMPARE(CsvWriter::writeModel(path, sorted), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("\xEF\xBB\xBF\"№\",\"Адрес\"\r\n\"10\",\"a.example\"\r\n\"2\",\"b.example\"\r\n"));
}

void TestCsvWriter::unwritablePathIsAnError()
{
    QTemporaryDir dir;
    // The folders do not exist, and the writer is expected to report that and not to create them.
    const Status error = CsvWriter::write(dir.filePath(u"no/such/folder/out.csv"_s), {{u"a"_s}});
    // A Status that holds a value is a failure.
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::WriteRefused);
    QVERIFY(error->message().contains(u"out.csv"_s));
    // The system's reason stands on its own line, not inside the first.
    QVERIFY(!error->reason().isEmpty());
    QVERIFY(!error->message().contains(error->reason()));
    QCOMPARE(error->text(), error->message() + u'\n' + error->reason());
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "TestCsvWriter.moc"

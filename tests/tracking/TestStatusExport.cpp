/*
 * Tests how catalogue entries and their statuses become a table of strings, and how that table
 * becomes CSV bytes. Entries, statuses and the optional history are built in memory and passed to
 * StatusExport::rows(), which puts a header row first; the last test hands its result on to
 * CsvWriter::text(). Cells are compared by position, so a change in the column order affects each
 * test.
 */
#include "CsvWriter.h"
#include "StatusExport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

Q_DECLARE_METATYPE(SubmissionStatus)

namespace {

// The name is left empty, which is why the second cell of the expected rows is empty too.
TRSSAgregator entry(const QString &url)
{
    TRSSAgregator entry;
    entry.url = url;
    return entry;
}

} // namespace

// The status export's table: one row per catalogue entry in catalogue order, the status file's values in
// its columns, nothing for entries without a status and nothing for statuses of urls the catalogue lacks.
class TestStatusExport final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void answerFromHistory();
    void quotingInTheFile();
};

void TestStatusExport::rows_data()
{
    QTest::addColumn<SubmissionStatus>("status");
    QTest::addColumn<QStringList>("expected");

    // A day above 12 makes a swap of day and month visible in the expected 16.12.2026.
    const QDate day(2026, 12, 16);
    QTest::newRow("no status") << SubmissionStatus() << QStringList{u"a"_s, {}, {}, {}, {}, {}};
    QTest::newRow("submitted") << SubmissionStatus{State::Submitted, day, {}, {}}
                               << QStringList{u"a"_s, {}, u"отправлено"_s, u"16.12.2026"_s, {}, {}};
    QTest::newRow("submitted, answer, checked")
        << SubmissionStatus{State::Submitted, day, u"https://d.example/thanks"_s, QDate(2026, 12, 20)}
        << QStringList{u"a"_s, {}, u"отправлено"_s, u"16.12.2026"_s, u"https://d.example/thanks"_s, u"20.12.2026"_s};
    QTest::newRow("refused") << SubmissionStatus{State::Refused, day, {}, {}}
                             << QStringList{u"a"_s, {}, u"отклонено"_s, u"16.12.2026"_s, {}, {}};
    // The fifth column holds the listing page here and the answer in the submitted row; both come
    // from the same field of the status.
    QTest::newRow("published, listing page")
        << SubmissionStatus{State::Published, day, u"https://d.example/cat/travel"_s, day}
        << QStringList{u"a"_s,         {}, u"опубликовано"_s, u"16.12.2026"_s, u"https://d.example/cat/travel"_s,
                       u"16.12.2026"_s};
    QTest::newRow("needs update") << SubmissionStatus{State::NeedsUpdate, day, {}, {}}
                                  << QStringList{u"a"_s, {}, u"нужно обновить"_s, u"16.12.2026"_s, {}, {}};
    QTest::newRow("dead") << SubmissionStatus{State::Dead, day, {}, {}}
                          << QStringList{u"a"_s, {}, u"не работает"_s, u"16.12.2026"_s, {}, {}};
}

void TestStatusExport::rows()
{
    QFETCH(SubmissionStatus, status);
    QFETCH(QStringList, expected);

    SubmissionStatusStore::Statuses statuses;
    // An empty status is not inserted, so the "no status" row tests a url missing from the map,
    // not a stored empty value.
    if (!status.isNone())
        statuses.insert(u"a"_s, status);
    // Present in each run but absent from the catalogue. The table size of 3, header plus a and b,
    // shows that it is dropped.
    statuses.insert(u"gone"_s, SubmissionStatus{State::Submitted, QDate(2026, 1, 1), {}, {}});
    TRSSAgregator named = entry(u"b"_s);
    named.name = u"Каталог Б"_s;
    const QList<QStringList> table = StatusExport::rows({entry(u"a"_s), named}, statuses);

    QCOMPARE(table.size(), 3);
    QCOMPARE(table.at(0), StatusExport::header());
    QCOMPARE(table.at(0).size(), 6);
    QCOMPARE(table.at(1), expected);
    QCOMPARE(table.at(2), (QStringList{u"b"_s, u"Каталог Б"_s, {}, {}, {}, {}}));
}

void TestStatusExport::answerFromHistory()
{
    const QDate day(2026, 12, 16);
    SubmissionStatusStore::Statuses statuses;
    // Neither status carries an answer of its own, so a filled answer cell can only come from the
    // history.
    statuses.insert(u"a"_s, SubmissionStatus{State::Submitted, day});
    statuses.insert(u"b"_s, SubmissionStatus{State::Refused, day});
    SubmissionStatusStore::History history;
    const QDateTime when(day, QTime(12, 0));
    history.insert(u"a"_s, {SubmissionChange{when, State::Submitted, true, u"https://d.example/thanks"_s, {}}});
    // The answer of an earlier state does not describe the current one.
    history.insert(u"b"_s,
                   {SubmissionChange{when, State::Submitted, true, u"https://e.example/ok"_s, {}},
                    SubmissionChange{when.addSecs(60), State::Refused, false, {}, {}}});
    const QList<QStringList> table = StatusExport::rows({entry(u"a"_s), entry(u"b"_s)}, statuses, history);
    // Row 0 is the header, so a is row 1 and b row 2; column 4 is the answer.
    QCOMPARE(table.at(1).at(4), u"https://d.example/thanks"_s);
    QCOMPARE(table.at(2).at(4), QString());
}

void TestStatusExport::quotingInTheFile()
{
    SubmissionStatusStore::Statuses statuses;
    // The comma in the url and the quotes, comma and line break in the answer are the characters
    // that would break an unquoted CSV field.
    statuses.insert(u"https://d.example/add?a=1,b=2"_s,
                    SubmissionStatus{State::Submitted, QDate(2026, 12, 16), u"ответ: \"принято\",\r\nспасибо"_s, {}});
    const QByteArray csv = CsvWriter::text(StatusExport::rows({entry(u"https://d.example/add?a=1,b=2"_s)}, statuses));
    // The text starts with the UTF-8 byte order mark. Fields are quoted even when empty, an inner
    // quote is doubled, the line break inside the answer stays as it is, and the last row also
    // ends with CRLF.
    const QByteArray expected
        = "\xEF\xBB\xBF"
          "\"Адрес\",\"Название\",\"Статус\",\"Дата статуса\",\"Ответ или страница с публикацией\","
          "\"Последняя проверка публикации\"\r\n"
          "\"https://d.example/add?a=1,b=2\",\"\",\"отправлено\",\"16.12.2026\","
          "\"ответ: \"\"принято\"\",\r\nспасибо\",\"\"\r\n";
    QCOMPARE(csv, expected);
}

// Runs without an application object, so a test that needs an event loop would require a different
// main macro.
QTEST_APPLESS_MAIN(TestStatusExport)
#include "TestStatusExport.moc"

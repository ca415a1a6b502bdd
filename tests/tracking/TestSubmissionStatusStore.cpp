/*
 * Runs the status store against real files in a temporary directory and checks the result from
 * several sides: the returned error, the signals, the bytes on disk and a second store that loads
 * the same path. Changes go in through setStatus, undoLastChange and changeMany, while the static
 * serialize, parse and parseHistory give the expected values for the store's own reading and
 * writing. Some tests put a SubmissionStatusModel between the store and a string list, to follow a
 * change as far as rows, counts and tooltips. The state of the backup run lives outside the store,
 * so init starts a new run along with the new directory. Returned errors are optionals: comparing
 * with nullopt expects success, and a bare QVERIFY on one expects a failure.
 */
#include "FileBackup.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"
#include "status/SubmissionStatusModel.h"

#include <QDir>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

// QTest calls init before each test and again before each data row, so no test finds files left by
// another.
class TestSubmissionStatusStore final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pathBesideSettings();
    void missingFileMeansNoStatuses();
    void roundTripKeepsEveryUrl();
    void pageAndCheckDayRoundTrip();
    void datesWrittenWithEveryDigit();
    void noneRemovesTheEntry();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The two names must stay in step, or the test runs without its rows and QFETCH
    // fails.
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void secondDamageKeepsFirstCopy();
    void onlyRegularFileIsRead_data();
    void onlyRegularFileIsRead();
    void modelShowsStatusPerRow();
    void historyKeptBesideStatuses();
    void fileWithoutHistoryReads();
    void undoRestoresStatusBefore();
    void manyChangesWrittenAndSignalledOnce();
    void toolTipShowsLastThreeChanges();
    void backupOncePerRun();
    void damagedFileNextToGoodBackup();
    void linkedBackupIsLeftAlone();
    void damagedFileIsNotMovedOntoALink();
    void quickReadingAgreesWithDocument_data();
    void quickReadingAgreesWithDocument();
    void olderHistoryWrittenBackAsItWas();
    void deferredWriteFollowsAndIsNeverLost();
    void deferredWriteFailureIsTold();
    void writeCutShortLeavesFileAsItWas();
    void changedFileWrittenInOrder_data();
    void changedFileWrittenInOrder();

private:
    // Gives a path but creates nothing: the file is there once a test or a store writes it. It is
    // valid only after init, since m_dir is null until then.
    QString statusPath() const { return m_dir->filePath(u"Tarvelo.status.json"_s); }
    // Owns the directory of the current test. QTemporaryDir deletes itself with its contents when
    // the pointer is replaced or destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSubmissionStatusStore::init()
{
    // Without this, a backup made by an earlier test would belong to the same run, and the results
    // of the backup tests would depend on the order in which they run.
    FileBackup::startNewRun();
    // The new directory is made before the assignment deletes the old one, so two tests in a row
    // get different paths.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The directory is taken from the settings path and the file name is fixed. Two settings files in
// one directory, such as Tarvelo.ini and other.ini, therefore share one status file.
void TestSubmissionStatusStore::pathBesideSettings()
{
    QCOMPARE(SubmissionStatusStore::pathForSettings(u"/a/b/Tarvelo.ini"_s), u"/a/b/Tarvelo.status.json"_s);
    QCOMPARE(SubmissionStatusStore::pathForSettings(u"/a/b/other.ini"_s), u"/a/b/Tarvelo.status.json"_s);
}

// A missing file is the normal first start. The load succeeds and still emits statusesReset, so
// that listeners drop what they showed before, and it must not create an empty file on the way.
void TestSubmissionStatusStore::missingFileMeansNoStatuses()
{
    SubmissionStatusStore store(statusPath());
    QSignalSpy reset(&store, &SubmissionStatusStore::statusesReset);
    QCOMPARE(store.load(), std::nullopt);
    QVERIFY(store.statuses().isEmpty());
    QCOMPARE(reset.count(), 1);
    QVERIFY(!QFileInfo::exists(statusPath()));
}

void TestSubmissionStatusStore::pageAndCheckDayRoundTrip()
{
    // The fields are state, date, page and check day, in that order. The page holds quotes, a
    // comma and a line break, so it comes back equal only if the writer escapes it and the reader
    // undoes the escapes.
    const SubmissionStatus found{State::Submitted, QDate(2026, 12, 1), u"https://d.example/list?q=\"a\",\nb"_s,
                                 QDate(2026, 12, 16)};
    // A check day without a page: the empty page has to stay empty, and the day must not slip into
    // its place.
    const SubmissionStatus checkedOnly{State::Submitted, QDate(2026, 12, 2), {}, QDate(2026, 12, 16)};
    const SubmissionStatus plain{State::Refused, QDate(2026, 12, 3)};
    const QByteArray json = SubmissionStatusStore::serialize({{u"a"_s, found}, {u"b"_s, checkedOnly}, {u"c"_s, plain}});
    // A status without a page or a check day is written as before they existed.
    QVERIFY2(json.contains(R"("c": {"status": "refused", "date": "2026-12-03"})"), json.constData());
    const Result<SubmissionStatusStore::Statuses> parsed = SubmissionStatusStore::parse(json);
    QVERIFY(parsed);
    QCOMPARE(parsed->value(u"a"_s), found);
    QCOMPARE(parsed->value(u"b"_s), checkedOnly);
    QCOMPARE(parsed->value(u"c"_s), plain);
}

// Years below 1000 are padded to four digits, as the ISO form requires: year 5 is written as 0005
// and year 999 as 0999. A year written with fewer digits would not fit the form the dates are read
// in.
void TestSubmissionStatusStore::datesWrittenWithEveryDigit()
{
    const SubmissionStatus early{State::Submitted, QDate(5, 1, 2), {}, QDate(999, 10, 20)};
    const QByteArray json = SubmissionStatusStore::serialize({{u"a"_s, early}});
    QVERIFY2(json.contains(R"("date": "0005-01-02")") && json.contains(R"("0999-10-20")"), json.constData());
    QCOMPARE(SubmissionStatusStore::parse(json)->value(u"a"_s), early);
}

void TestSubmissionStatusStore::roundTripKeepsEveryUrl()
{
    const QDate day(2026, 3, 14);
    // One key of more than 200,000 characters, to show that neither writing nor reading cuts or
    // refuses a long url.
    const QString hugeUrl = u"http://x.example/"_s + QString(200000, u'q');
    {
        // This store ends with the block, so the one created after it can know only what reached
        // the disk.
        SubmissionStatusStore store(statusPath());
        QCOMPARE(store.load(), std::nullopt);
        QSignalSpy changed(&store, &SubmissionStatusStore::statusChanged);
        QCOMPARE(store.setStatus(u"http://a.example/add"_s, {State::Submitted, day}), std::nullopt);
        QCOMPARE(store.setStatus(u"http://b.example/?q=\"й\"&x=1"_s, {State::Refused, day.addDays(1)}), std::nullopt);
        QCOMPARE(store.setStatus(u""_s, {State::Dead, day.addDays(2)}), std::nullopt);
        // Backslash, tab, newline and the control character U+0001 have to be escaped in JSON,
        // while the slash and U+2028 may stand as they are. The hex escape ends at the next
        // backslash, so it yields exactly one character.
        QCOMPARE(store.setStatus(u"a\\b\t\x01\n/\u2028"_s, {State::Refused, day}), std::nullopt);
        QCOMPARE(store.setStatus(hugeUrl, {State::Submitted, day}), std::nullopt);
        QCOMPARE(changed.count(), 5);
        // Same status again: nothing to tell or write.
        QCOMPARE(store.setStatus(u"http://a.example/add"_s, {State::Submitted, day}), std::nullopt);
        QCOMPARE(changed.count(), 5);
    }
    QVERIFY(!QFileInfo::exists(statusPath() + u".bad"_s));
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    // Five entries from six calls: the sixth repeated a status that was already set.
    QCOMPARE(reread.statuses().size(), 5);
    QCOMPARE(reread.status(u"a\\b\t\x01\n/\u2028"_s).state, State::Refused);
    QCOMPARE(reread.status(u"http://a.example/add"_s), (SubmissionStatus{State::Submitted, day}));
    QCOMPARE(reread.status(u"http://b.example/?q=\"й\"&x=1"_s), (SubmissionStatus{State::Refused, day.addDays(1)}));
    QCOMPARE(reread.status(u""_s), (SubmissionStatus{State::Dead, day.addDays(2)}));
    QCOMPARE(reread.status(hugeUrl).state, State::Submitted);
    // A url without an entry gives a default status, not an error, so callers need not check
    // whether it is known.
    QCOMPARE(reread.status(u"http://unknown.example/"_s), SubmissionStatus{});
}

void TestSubmissionStatusStore::noneRemovesTheEntry()
{
    SubmissionStatusStore store(statusPath());
    store.load();
    QCOMPARE(store.setStatus(u"u"_s, {State::Submitted, QDate(2026, 1, 1)}), std::nullopt);
    // An empty status has the state None and means removal. The entry leaves the map altogether;
    // were it stored as a status of its own, the reread store would hold one item and the last
    // check would fail.
    QCOMPARE(store.setStatus(u"u"_s, {}), std::nullopt);
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QVERIFY(reread.statuses().isEmpty());
}

// The rows go from bytes that are no JSON at all, through JSON of the wrong shape, to a
// well-formed file with one bad value. All get the same treatment: a single bad entry refuses the
// whole file, so nothing is dropped silently at the next save.
void TestSubmissionStatusStore::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not json") << QByteArray("SITE1=http://a\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray(R"({"format":1,"statuses":{"u":{"status":"submitted")");
    QTest::newRow("array") << QByteArray(R"([1,2,3])");
    QTest::newRow("no version") << QByteArray(R"({"statuses":{}})");
    // A higher format number is refused as well. Reading it by the rules of format 1 and saving
    // again could lose what the newer format added, so the file is kept aside whole.
    QTest::newRow("newer version") << QByteArray(R"({"format":2,"statuses":{}})");
    // The number has to be whole: 1.5 must not be cut down to 1. The spelling 1.0 is accepted, as
    // a row of quickReadingAgreesWithDocument_data shows.
    QTest::newRow("version not whole") << QByteArray(R"({"format":1.5,"statuses":{}})");
    // The first object is valid by itself, so a reader that stops at its closing brace would
    // accept this. The end of the input has to be checked too.
    QTest::newRow("text after the object") << QByteArray(R"({"format":1,"statuses":{}} {})");
    QTest::newRow("statuses a list") << QByteArray(R"({"format":1,"statuses":["u"]})");
    QTest::newRow("unknown status") << QByteArray(
        R"({"format":1,"statuses":{"u":{"status":"done","date":"2026-01-01"}}})");
    QTest::newRow("bad date") << QByteArray(R"({"format":1,"statuses":{"u":{"status":"dead","date":"yesterday"}}})");
    QTest::newRow("entry a string") << QByteArray(R"({"format":1,"statuses":{"u":"submitted"}})");
    // The length is given because the first byte is zero: without it the constructor would stop
    // there and the row would test an empty array.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
}

void TestSubmissionStatusStore::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(TestUtil::writeFile(statusPath(), bytes));
    SubmissionStatusStore store(statusPath());
    const std::optional<QString> message = store.load();
    // A load that meets damage does three things: it returns a message naming the copy, leaves the
    // store empty but usable, and moves the file so that its name is free. The bytes are compared
    // in full, because the copy is what the user would repair by hand.
    QVERIFY(message);
    QVERIFY2(message->contains(u"Tarvelo.status.json.bad"_s), qPrintable(*message));
    QVERIFY(store.statuses().isEmpty());
    QVERIFY(!QFileInfo::exists(statusPath()));
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad"_s), bytes);

    // The next status starts a fresh file; the damaged copy stays as it was.
    QCOMPARE(store.setStatus(u"u"_s, {State::Submitted, QDate(2026, 1, 1)}), std::nullopt);
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.status(u"u"_s).state, State::Submitted);
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad"_s), bytes);
}

// The names tried are .bad, then .bad.2. The same store loads twice: the first load moves the file
// away, so the second write creates a new one, and its copy must not replace the earlier one.
void TestSubmissionStatusStore::secondDamageKeepsFirstCopy()
{
    QVERIFY(TestUtil::writeFile(statusPath(), "first"));
    SubmissionStatusStore store(statusPath());
    // Passes because a message came back: the load is expected to report damage here.
    QVERIFY(store.load());
    QVERIFY(TestUtil::writeFile(statusPath(), "second"));
    const std::optional<QString> message = store.load();
    QVERIFY(message && message->contains(u".bad.2"_s));
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad"_s), QByteArray("first"));
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad.2"_s), QByteArray("second"));
}

void TestSubmissionStatusStore::onlyRegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    // The words the message must use for this kind of file, checked after the fixed text that says
    // it is not a regular file.
    QTest::addColumn<QString>("named");
    QTest::newRow("fifo") << u"fifo"_s << u"именованный канал (FIFO)"_s;
    QTest::newRow("directory") << u"directory"_s << u"папка"_s;
    QTest::newRow("device via symlink") << u"device"_s << u"устройство"_s;
}

// A FIFO used to block the load for ever. Nothing but a regular file is read, moved aside or replaced.
void TestSubmissionStatusStore::onlyRegularFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QVERIFY(TestUtil::makeSpecialFile(statusPath(), kind));
    SubmissionStatusStore store(statusPath());
    const std::optional<QString> message = store.load();
    QVERIFY(message);
    QVERIFY2(message->contains(QDir::toNativeSeparators(statusPath())), qPrintable(*message));
    QVERIFY2(message->contains(u"не обычный файл, а "_s + named), qPrintable(*message));
    QVERIFY(store.statuses().isEmpty());

    // The error is expected. Saving would put a regular file in place of the special one, so the
    // store refuses to write and says so.
    QVERIFY(store.setStatus(u"u"_s, {State::Submitted, QDate(2026, 1, 1)}));
    // isFile follows symbolic links, so a link to a device counts as not regular too. A regular
    // file here would mean the save had replaced what stood at the path.
    QVERIFY(!QFileInfo(statusPath()).isFile());
    QVERIFY(!QFileInfo::exists(statusPath() + u".bad"_s));
}

void TestSubmissionStatusStore::modelShowsStatusPerRow()
{
    SubmissionStatusStore store(statusPath());
    store.load();
    // The url "a" stands in rows 0 and 2, so one status in the store covers two rows of the model.
    // The store has one entry per url, while the model counts rows.
    QStringListModel source({u"a"_s, u"b"_s, u"a"_s, u"c"_s});
    SubmissionStatusModel model(&store);
    model.setSourceModel(&source);
    // Both spies start after the source model is set, so they record status changes and not the
    // signals of the setup.
    QSignalSpy counts(&model, &SubmissionStatusModel::countsChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.submittedCount(), 0);
    store.setStatus(u"a"_s, {State::Submitted, QDate(2026, 5, 2)});
    // Both rows that share the url change and count.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.submittedCount(), 2);
    QVERIFY(counts.count() > 0);
    store.setStatus(u"c"_s, {State::Dead, QDate(2026, 5, 3)});
    QCOMPARE(model.submittedCount(), 2);

    QCOMPARE(model.index(2, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Submitted));
    // The tooltip has the url, the status with its date, then the history. The history line is
    // compared with the text of the change itself, so this test does not fix its wording a second
    // time.
    QCOMPARE(TestUtil::shownText(model.index(3, 0).data(Qt::ToolTipRole).toString()),
             u"c\nне работает 03.05.2026\n"_s + store.history(u"c"_s).last().text());
    // Without a status or a history the tooltip is the url alone, with no empty lines after it.
    QCOMPARE(TestUtil::shownText(model.index(1, 0).data(Qt::ToolTipRole).toString()), u"b"_s);
    // Even a row without a status gets a description in words, since a screen reader cannot tell
    // the icons apart.
    QCOMPARE(model.index(1, 0).data(Qt::AccessibleDescriptionRole).toString(), u"Статус не задан"_s);
    QCOMPARE(model.index(1, 0).data(Qt::DisplayRole).toString(), u"b"_s);
    // Every row carries an icon of the same size, so the urls line up whatever their status.
    const QIcon none = model.index(1, 0).data(Qt::DecorationRole).value<QIcon>();
    const QIcon dead = model.index(3, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!none.isNull() && !dead.isNull());
    QVERIFY(none.pixmap(16).toImage() != dead.pixmap(16).toImage());

    // A published entry was submitted: it counts; one that needs an update or was refused does not.
    store.setStatus(u"b"_s, {State::Published, QDate(2026, 5, 4)});
    QCOMPARE(model.submittedCount(), 3);
    // The first pass takes "b" from Published to NeedsUpdate and the count falls from 3 to 2. The
    // second changes it to Refused and the count stays at 2, which is the two rows of "a".
    for (State notSent : {State::NeedsUpdate, State::Refused}) {
        store.setStatus(u"b"_s, {notSent, QDate(2026, 5, 5)});
        QCOMPARE(model.submittedCount(), 2);
    }
}

void TestSubmissionStatusStore::historyKeptBesideStatuses()
{
    const QDate day(2026, 4, 1);
    {
        SubmissionStatusStore store(statusPath());
        store.load();
        QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Refused, day}), std::nullopt);
        // The third argument marks the change as automatic and the fourth keeps the answer that
        // led to it. Left out, as in the call before, they give a change made by hand with no
        // answer.
        QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Submitted, day.addDays(1)}, true,
                                 u"http://a.example/thanks?\"x\""_s),
                 std::nullopt);
        QCOMPARE(store.setStatus(u"http://b.example/"_s, {State::Dead, day}), std::nullopt);
        QCOMPARE(store.setStatus(u"http://b.example/"_s, {}), std::nullopt);
    }
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    const QList<SubmissionChange> a = reread.history(u"http://a.example/"_s);
    QCOMPARE(a.size(), 2);
    QCOMPARE(a.at(0).state, State::Refused);
    QVERIFY(!a.at(0).automatic);
    QVERIFY(a.at(0).answer.isEmpty());
    // Each change carries the status it replaced, date included. That is the value undoLastChange
    // puts back, so it has to survive the way through the file.
    QCOMPARE(a.at(0).before, SubmissionStatus{});
    QCOMPARE(a.at(1).state, State::Submitted);
    QVERIFY(a.at(1).automatic);
    QCOMPARE(a.at(1).answer, u"http://a.example/thanks?\"x\""_s);
    QCOMPARE(a.at(1).before, (SubmissionStatus{State::Refused, day}));
    // Compared with "not later than" because two changes made one right after the other may carry
    // the same time.
    QVERIFY(a.at(1).when.isValid() && a.at(0).when <= a.at(1).when);
    // A status taken away is a change too, and the url keeps its history without a status.
    const QList<SubmissionChange> b = reread.history(u"http://b.example/"_s);
    QCOMPARE(b.size(), 2);
    QCOMPARE(b.at(1).state, State::None);
    QVERIFY(!reread.statuses().contains(u"http://b.example/"_s));

    // The statuses read by the format's own rules, as an older version reads them, are unchanged.
    const Result<SubmissionStatusStore::Statuses> old = SubmissionStatusStore::parse(TestUtil::readFile(statusPath()));
    QVERIFY(old);
    QCOMPARE(old.value(), reread.statuses());
}

void TestSubmissionStatusStore::fileWithoutHistoryReads()
{
    // The exact layout of a saved file: four spaces per level and one url on a line. The test
    // compares bytes, so a change to the layout made in the writer has to be made here as well.
    // The history key is left out when there is none, not written empty.
    const QByteArray before = "{\n    \"format\": 1,\n    \"statuses\": {\n        \"http://a.example/\": "
                              "{\"status\": \"submitted\", \"date\": \"2026-02-03\"}\n    }\n}\n";
    QVERIFY(TestUtil::writeFile(statusPath(), before));
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(store.status(u"http://a.example/"_s), (SubmissionStatus{State::Submitted, QDate(2026, 2, 3)}));
    QVERIFY(store.history(u"http://a.example/"_s).isEmpty());
    // With no history, a save writes the file as it was.
    QCOMPARE(store.save(), std::nullopt);
    QCOMPARE(TestUtil::readFile(statusPath()), before);
}

void TestSubmissionStatusStore::undoRestoresStatusBefore()
{
    const QDate day(2026, 6, 7);
    SubmissionStatusStore store(statusPath());
    store.load();
    QSignalSpy changed(&store, &SubmissionStatusStore::statusChanged);
    // Nothing to undo: nothing happens.
    QCOMPARE(store.undoLastChange(u"u"_s), std::nullopt);
    QCOMPARE(changed.count(), 0);

    store.setStatus(u"u"_s, {State::Refused, day});
    store.setStatus(u"u"_s, {State::Submitted, day.addDays(3)}, true, u"http://u.example/ok"_s);
    QCOMPARE(store.undoLastChange(u"u"_s), std::nullopt);
    // Undo restores the date together with the state: the day is the one of the refusal, not of
    // the undo or of the change taken back.
    QCOMPARE(store.status(u"u"_s), (SubmissionStatus{State::Refused, day}));
    // Undo removes the change from the history and does not add one of its own, so the length goes
    // from 2 to 1 and then to 0, and repeated calls walk back to the start.
    QCOMPARE(store.history(u"u"_s).size(), 1);
    QCOMPARE(store.undoLastChange(u"u"_s), std::nullopt);
    QCOMPARE(store.status(u"u"_s), SubmissionStatus{});
    QVERIFY(store.history(u"u"_s).isEmpty());
    // Two statuses set and two undone make four signals. The undo on an empty history added none.
    QCOMPARE(changed.count(), 4);

    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QVERIFY(reread.statuses().isEmpty());
    QVERIFY(reread.history(u"u"_s).isEmpty());
}

void TestSubmissionStatusStore::manyChangesWrittenAndSignalledOnce()
{
    const QDate day(2026, 6, 7);
    SubmissionStatusStore store(statusPath());
    store.load();
    QStringListModel source({u"a"_s, u"b"_s, u"c"_s, u"b"_s});
    SubmissionStatusModel model(&store);
    model.setSourceModel(&source);
    // Made before the batch for two reasons: the undo inside it needs a change to take back, and
    // the file has to exist to be compared with its state during the batch.
    QCOMPARE(store.setStatus(u"a"_s, {State::Submitted, day}), std::nullopt);
    QCOMPARE(model.submittedCount(), 1);
    const QByteArray before = TestUtil::readFile(statusPath());
    QSignalSpy one(&store, &SubmissionStatusStore::statusChanged);
    QSignalSpy many(&store, &SubmissionStatusStore::statusesChanged);
    QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);

    QByteArray during;
    // Changes inside the callback take effect in memory at once, but the write and the signal wait
    // until it returns. The result of changeMany is therefore the one that tells whether the batch
    // was saved.
    const Status error = store.changeMany([&] {
        store.setStatus(u"b"_s, {State::Submitted, day});
        store.setStatus(u"c"_s, {State::Dead, day});
        store.undoLastChange(u"a"_s);
        // Read inside the callback, after all three changes, to show that none of them has touched
        // the file yet.
        during = TestUtil::readFile(statusPath());
    });
    QCOMPARE(error, std::nullopt);
    QCOMPARE(during, before);
    QCOMPARE(one.count(), 0);
    QCOMPARE(many.count(), 1);
    // The urls are listed in the order they were changed, not sorted. The undo counts as a change
    // like the others, so "a" comes last.
    QCOMPARE(many.first().first().toStringList(), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
    // One signal for the rows from the first changed to the last.
    QCOMPARE(rows.count(), 1);
    // The changed urls stand in rows 0 for "a", 1 and 3 for "b" and 2 for "c", so the range runs
    // from 0 to 3. A single setStatus signals matching rows separately, as modelShowsStatusPerRow
    // checks.
    QCOMPARE(rows.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(rows.first().at(1).toModelIndex().row(), 3);
    // Two rows show "b" as submitted. The undo took "a" out of the count, and "c" is dead.
    QCOMPARE(model.submittedCount(), 2);
    QCOMPARE(model.countOf(State::Dead), 1);
    QCOMPARE(model.index(3, 0).data(SubmissionStatusModel::StateRole).toInt(), int(State::Submitted));

    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.statuses(), store.statuses());
    QCOMPARE(reread.histories(), store.histories());
}

void TestSubmissionStatusStore::toolTipShowsLastThreeChanges()
{
    SubmissionStatusStore store(statusPath());
    store.load();
    QStringListModel source({u"a"_s});
    SubmissionStatusModel model(&store);
    model.setSourceModel(&source);
    const QDate day(2026, 5, 2);
    store.setStatus(u"a"_s, {State::Dead, day});
    store.setStatus(u"a"_s, {State::Refused, day});
    store.setStatus(u"a"_s, {});
    // The answer contains markup on purpose. Put into a rich text tooltip unescaped, its tags
    // would be applied and vanish from the text the user sees.
    store.setStatus(u"a"_s, {State::Submitted, day}, true, u"http://a.example/<b>done</b>"_s);
    const QList<SubmissionChange> changes = store.history(u"a"_s);
    // Four changes, oldest first: taking the status away counts as one. The tooltip runs the other
    // way, through indexes 3, 2 and 1, and leaves out index 0, the change to Dead.
    QCOMPARE(changes.size(), 4);
    QVERIFY(changes.at(3).text().endsWith(u"отправлено, автоматически (ответ: http://a.example/<b>done</b>)"_s));
    QVERIFY(changes.at(2).text().endsWith(u"статус снят, вручную"_s));
    // Newest first; the oldest is left out; the answer's address is shown literally.
    QCOMPARE(TestUtil::shownText(model.index(0, 0).data(Qt::ToolTipRole).toString()),
             u"a\nотправлено 02.05.2026\n"_s + changes.at(3).text() + u"\n"_s + changes.at(2).text() + u"\n"_s
                 + changes.at(1).text());
}

void TestSubmissionStatusStore::backupOncePerRun()
{
    const QString backup = statusPath() + u".bak"_s;
    const SubmissionStatus submitted{State::Submitted, QDate(2026, 3, 14)};
    {
        SubmissionStatusStore store(statusPath());
        QCOMPARE(store.load(), std::nullopt);
        // The first file of all has no earlier version to keep, not even once it is there.
        QCOMPARE(store.setStatus(u"http://one.example/"_s, submitted), std::nullopt);
        QVERIFY(!QFileInfo::exists(backup));
        QCOMPARE(store.setStatus(u"http://zero.example/"_s, submitted), std::nullopt);
        QVERIFY(!QFileInfo::exists(backup));
    }
    // The file with its two urls, as it stands when the new run begins. The backup must hold
    // exactly this state, however many writes follow.
    const QByteArray before = TestUtil::readFile(statusPath());
    // Stands for a restart of the program: the next write may make a backup again.
    FileBackup::startNewRun();
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    // Reading, and a status set to what it already is, write nothing and keep nothing.
    QCOMPARE(store.setStatus(u"http://one.example/"_s, submitted), std::nullopt);
    QVERIFY(!QFileInfo::exists(backup));

    QCOMPARE(store.setStatus(u"http://two.example/"_s, submitted), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup), before);
    // The second write of the run must leave the backup alone. Copying again would put the file
    // with the third url over the state from before the run, which is the one worth keeping.
    QCOMPARE(store.setStatus(u"http://three.example/"_s, submitted), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup), before);
    QVERIFY(TestUtil::readFile(statusPath()).contains("three.example"));
}

void TestSubmissionStatusStore::damagedFileNextToGoodBackup()
{
    const QString backup = statusPath() + u".bak"_s;
    const QByteArray good = SubmissionStatusStore::serialize(
        {{u"http://one.example/"_s, SubmissionStatus{State::Refused, QDate(2026, 1, 2)}}});
    QVERIFY(TestUtil::writeFile(backup, good));
    QVERIFY(TestUtil::writeFile(statusPath(), "{\"format\":1,\"statuses\":"));

    SubmissionStatusStore store(statusPath());
    QVERIFY(store.load().has_value());
    // The load has moved the damaged file away, so this write finds no earlier version and has
    // nothing to copy to the backup. If the damaged file were still in place here, it would
    // replace the good copy.
    QCOMPARE(store.setStatus(u"http://two.example/"_s, SubmissionStatus{State::Submitted, QDate(2026, 3, 14)}),
             std::nullopt);
    // The damaged file went aside, not over the good backup, which can still be copied back.
    QCOMPARE(TestUtil::readFile(backup), good);
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad"_s), QByteArray("{\"format\":1,\"statuses\":"));
    // QFile::copy does not overwrite, so the file written above has to go first.
    QVERIFY(QFile::remove(statusPath()));
    QVERIFY(QFile::copy(backup, statusPath()));
    SubmissionStatusStore restored(statusPath());
    QCOMPARE(restored.load(), std::nullopt);
    QCOMPARE(restored.status(u"http://one.example/"_s).state, State::Refused);
}

void TestSubmissionStatusStore::linkedBackupIsLeftAlone()
{
    const QString target = m_dir->filePath(u"home/.profile"_s);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(TestUtil::writeFile(target, "PATH=$HOME/bin:$PATH\n"));
    QVERIFY(QFile::link(target, statusPath() + u".bak"_s));
    // A status file has to exist before the change. With no earlier version there would be nothing
    // to back up, and the link would not be put to the test.
    QVERIFY(TestUtil::writeFile(statusPath(), SubmissionStatusStore::serialize({})));
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);

    // The notice comes from an object shared by all backups, not from the store, and the spy has
    // to be in place before the write that causes it.
    QSignalSpy skipped(FileBackup::notices(), &FileBackup::Notices::skipped);
    // A skipped backup does not stop the save: the call succeeds and the new url is in the file.
    // Writing the backup through the link would have replaced the contents of its target.
    QCOMPARE(store.setStatus(u"http://one.example/"_s, {State::Submitted, QDate(2026, 3, 14)}), std::nullopt);
    QVERIFY(TestUtil::readFile(statusPath()).contains("one.example"));
    QCOMPARE(TestUtil::readFile(target), QByteArray("PATH=$HOME/bin:$PATH\n"));
    QCOMPARE(QFileInfo(statusPath() + u".bak"_s).symLinkTarget(), target);
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.first().first().toString(),
             u"Резервная копия не создана: Tarvelo.status.json.bak — не обычный файл"_s);
}

void TestSubmissionStatusStore::damagedFileIsNotMovedOntoALink()
{
    // A link to nowhere under the name a damaged file is moved to: taken, so the next name is used.
    const QString target = m_dir->filePath(u"autostart/run.desktop"_s);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    // QFileInfo::exists follows links and answers no for one whose target is missing, so a free
    // name cannot be found by that call alone: the link itself has to be noticed.
    QVERIFY(QFile::link(target, statusPath() + u".bad"_s));
    QVERIFY(TestUtil::writeFile(statusPath(), "[Desktop Entry]\nExec=evil\n"));
    SubmissionStatusStore store(statusPath());
    const std::optional<QString> message = store.load();
    // Together with the next check this rules out both wrong moves: writing through the link would
    // create the target, and renaming onto its name would replace the link.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(QFileInfo(statusPath() + u".bad"_s).isSymLink());
    QVERIFY(message && message->contains(u".bad.2"_s));
    QCOMPARE(TestUtil::readFile(statusPath() + u".bad.2"_s), QByteArray("[Desktop Entry]\nExec=evil\n"));
}

// All rows are files that must load without an error, chosen where two readers could differ:
// spacing, key order, escapes, unknown keys and both forms of history.
void TestSubmissionStatusStore::quickReadingAgreesWithDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The format number comes last here, so the reader cannot count on knowing the version before
    // it meets the statuses.
    QTest::newRow("spacing and order") << QByteArray(
        "\t{ \"statuses\" :{\"u\" : {\r\n \"date\":\"2026-01-02\" , \"status\":\"dead\" }} ,\"format\" : 1 }\n");
    // Raw strings hand the backslashes on to the JSON reader. The last two escapes of the key form
    // a surrogate pair: they give one character, held as two units in a QString, and must not be
    // decoded apart.
    QTest::newRow("escapes") << QByteArray(
        R"({"format": 1, "statuses": {"a\/b\u00e9\"\\\n\t\ud83d\ude00": {"status": "refused", "date": "2026-03-04",)"
        R"( "page": "http://p.example/?q=\"x\"\u2028"}}})");
    QTest::newRow("utf-8") << QByteArray(
        "{\"format\": 1, \"statuses\": {\"http://пример.рф/добавить\": {\"status\": \"submitted\", \"date\": "
        "\"2026-03-04\", \"page\": \"страница\"}}}");
    QTest::newRow("listing fields") << QByteArray(
        R"({"format": 1, "statuses": {"a": {"status": "published", "date": "2026-03-04", "checked": "2026-05-06",)"
        R"( "unlisted": true}, "b": {"status": "published", "date": "2026-03-04", "unlisted": false}}})");
    // Unknown keys stand at the top level and inside an entry, with nested lists and objects as
    // values. They must be passed over whole, brackets included, so that the known keys after them
    // are still found.
    QTest::newRow("unknown keys") << QByteArray(
        R"({"format": 1, "later": [1, -2.5e3, {"x": [true, false, null]}, "s"], "statuses": {"a": {"status":)"
        R"( "dead", "note": {"y": []}, "date": "2026-01-01"}}, "profiles": {}})");
    QTest::newRow("format as 1.0") << QByteArray(R"({"format": 1.0, "statuses": {}})");
    // The history is treated more leniently than the statuses: a value of the wrong type does not
    // make the file damaged, and the load still succeeds.
    QTest::newRow("history not a list") << QByteArray(R"({"format": 1, "statuses": {}, "history": 5})");
    QTest::newRow("older history") << QByteArray(
        R"({"format": 1, "statuses": {}, "history": {"a": [{"when": "2026-01-02T03:04:05.006", "status":)"
        R"( "submitted", "how": "auto", "answer": "http://a/ok", "before": "none", "beforeDate": ""}]}})");
    // The compact form holds the time, the new state, how it was set, the state and date before,
    // and then the answer. The answer comes last because it may contain spaces. The list also has
    // a text that is no change and a month 13, neither of which may fail the load.
    QTest::newRow("history as lines") << QByteArray(
        R"({"format": 1, "statuses": {}, "history": {"a": ["2026-01-02T03:04:05.006 dead hand refused 2026-01-01",)"
        R"( "2026-01-02T03:04:06.000 submitted auto dead 2026-01-02 http://a/thanks page?x=\"1 2\"",)"
        R"( "not a change", "2026-13-02T03:04:06.000 dead hand none -"], "b": [], "c": {}}})");
}

void TestSubmissionStatusStore::quickReadingAgreesWithDocument()
{
    QFETCH(QByteArray, bytes);
    const Result<SubmissionStatusStore::Statuses> document = SubmissionStatusStore::parse(bytes);
    QVERIFY(document);
    QVERIFY(TestUtil::writeFile(statusPath(), bytes));
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(store.statuses(), document.value());
    // The loop names the url whose history differs, but it looks only at urls found here. The
    // comparison of the whole maps after it also catches a url that the store alone has.
    const SubmissionStatusStore::History history = SubmissionStatusStore::parseHistory(bytes);
    for (auto it = history.cbegin(); it != history.cend(); ++it)
        QCOMPARE(store.history(it.key()), it.value());
    QCOMPARE(store.histories(), history);
}

void TestSubmissionStatusStore::olderHistoryWrittenBackAsItWas()
{
    // As an older version wrote it: each change an object of its own.
    const QByteArray older = "{\n    \"format\": 1,\n    \"statuses\": {\n        \"http://a.example/\": "
                             "{\"status\": \"submitted\", \"date\": \"2026-02-03\"}\n    },\n    \"history\": {\n"
                             "        \"http://a.example/\": [\n            {\"when\": \"2026-02-03T10:00:00.000\", "
                             "\"status\": \"submitted\", \"how\": \"hand\", \"answer\": \"\", \"before\": \"none\", "
                             "\"beforeDate\": \"\"}\n        ]\n    }\n}\n";
    QVERIFY(TestUtil::writeFile(statusPath(), older));
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    // Saving without a change must keep the object form of the history, byte for byte, even though
    // the store also reads the compact one.
    QCOMPARE(store.save(), std::nullopt);
    QCOMPARE(TestUtil::readFile(statusPath()), older);

    // The time in the file has no zone and is read as local time, which is what this constructor
    // gives too. The third field is false because the file says "hand".
    const SubmissionChange first{QDateTime(QDate(2026, 2, 3), QTime(10, 0)), State::Submitted, false, {}, {}};
    QCOMPARE(store.history(u"http://a.example/"_s), QList<SubmissionChange>{first});
    // The answer contains a space, so it comes back whole only if the reader does not end it at
    // the first one.
    QCOMPARE(store.setStatus(u"http://b.example/"_s, {State::Dead, QDate(2026, 2, 4)}, true, u"http://b/ x"_s),
             std::nullopt);
    // Adds a change to a url whose history was read in the older form. The earlier change must
    // stay first and unaltered in the file written now.
    QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Refused, QDate(2026, 2, 5)}), std::nullopt);
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.histories(), store.histories());
    QCOMPARE(reread.history(u"http://a.example/"_s).first(), first);
    QCOMPARE(reread.history(u"http://b.example/"_s).last().answer, u"http://b/ x"_s);
}

void TestSubmissionStatusStore::deferredWriteFollowsAndIsNeverLost()
{
    const QDate day(2026, 7, 8);
    {
        SubmissionStatusStore store(statusPath());
        QCOMPARE(store.load(), std::nullopt);
        // From here on a success from setStatus means that the change is in memory. The file
        // follows later, and a failure to write it is told by the writeFailed signal.
        store.setWritesDeferred(true);
        QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Submitted, day}), std::nullopt);
        QCOMPARE(store.status(u"http://a.example/"_s).state, State::Submitted);
        // Written once the command has returned to the event loop, not before.
        QVERIFY(!QFileInfo::exists(statusPath()));
        // The macro runs the event loop while it waits, which gives the pending write its chance.
        // The check before it did not, so the file could not appear there.
        QTRY_VERIFY(TestUtil::readFile(statusPath()).contains("a.example"));

        // A load reads the file only once the marks made before it are in.
        QCOMPARE(store.setStatus(u"http://b.example/"_s, {State::Dead, day}), std::nullopt);
        QCOMPARE(store.load(), std::nullopt);
        QCOMPARE(store.status(u"http://b.example/"_s).state, State::Dead);
        QCOMPARE(store.history(u"http://b.example/"_s).size(), 1);

        // Marks made right before the end of the store, as before a quit.
        QCOMPARE(store.setStatus(u"http://c.example/"_s, {State::Refused, day}), std::nullopt);
        // No event loop runs between these two changes and the end of the block, so the store has
        // to write them while it is being destroyed. The undo is pending in the same way, and the
        // reread store must find no status for its url.
        QCOMPARE(store.undoLastChange(u"http://a.example/"_s), std::nullopt);
    }
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.status(u"http://a.example/"_s).state, State::None);
    QCOMPARE(reread.status(u"http://b.example/"_s).state, State::Dead);
    QCOMPARE(reread.status(u"http://c.example/"_s).state, State::Refused);
}

void TestSubmissionStatusStore::deferredWriteFailureIsTold()
{
    // The directory "gone" is not created. To the load that is merely a missing file, so it
    // succeeds, and the trouble shows when the store tries to write.
    const QString path = m_dir->filePath(u"gone/Tarvelo.status.json"_s);
    SubmissionStatusStore store(path);
    QCOMPARE(store.load(), std::nullopt);
    store.setWritesDeferred(true);
    QSignalSpy failed(&store, &SubmissionStatusStore::writeFailed);
    // Succeeds although the write is bound to fail, since nothing has been written yet when the
    // call returns.
    QCOMPARE(store.setStatus(u"u"_s, {State::Submitted, QDate(2026, 1, 1)}), std::nullopt);
    QTRY_COMPARE(failed.size(), 1);
    const QString message = failed.first().first().toString();
    QVERIFY2(message.startsWith(u"Не удалось сохранить статусы в "_s + QDir::toNativeSeparators(path)),
             qPrintable(message));
    // A failed write does not take the change back: the status stays in memory, where a later save
    // can still pick it up.
    QCOMPARE(store.status(u"u"_s).state, State::Submitted);
}

// A file of several megabytes goes out in pieces: a write refused after the first of them leaves the file
// as it was, and nothing beside it.
void TestSubmissionStatusStore::writeCutShortLeavesFileAsItWas()
{
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(store.setStatus(u"http://first.example/"_s, {State::Submitted, QDate(2026, 1, 1)}), std::nullopt);
    const QByteArray before = TestUtil::readFile(statusPath());

    // Makes the file outgrow the limit: 20,000 urls of more than 200 characters come to over
    // 4,000,000 bytes, while the limit is 1536 * 1024 = 1,572,864.
    const QString padding(200, u'x');
    Status error;
    QVERIFY(TestUtil::withFileSizeLimit(1536 * 1024, [&] {
        // One batch means one write. Without it the file would be written anew for each of the
        // 20,000 changes, and the limit would be met by many writes instead of a single large one.
        error = store.changeMany([&] {
            for (int i = 0; i < 20000; ++i)
                store.setStatus(u"http://dir%1.example/%2"_s.arg(i).arg(padding), {State::Refused, QDate(2026, 2, 1)});
        });
    }));
    QVERIFY(error);
    QVERIFY2(error->message().startsWith(u"Не удалось сохранить статусы в "_s + QDir::toNativeSeparators(statusPath())),
             qPrintable(error->message()));
    QCOMPARE(TestUtil::readFile(statusPath()), before);
    // Hidden files are listed too, so a partly written temporary file with a leading dot would
    // show up. There is no backup either, because the first file of this run had no earlier
    // version.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Tarvelo.status.json"_s});

    // Without the limit the same statuses go out whole.
    QCOMPARE(store.save(), std::nullopt);
    SubmissionStatusStore reread(statusPath());
    QCOMPARE(reread.load(), std::nullopt);
    // The 20,000 urls of the batch and the one set first. The failed write left them all in
    // memory, so a plain save is enough to write them.
    QCOMPARE(reread.statuses().size(), 20001);
}

void TestSubmissionStatusStore::changedFileWrittenInOrder_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each step: a url and the state it gets, "none" to take its status away, "undo" to take back its last change.
    QTest::addColumn<QStringList>("steps");

    // The letters leave gaps, so a new url can sort before, between or after those in the file.
    // All three have the same status, which lets the last row reorder the file by renaming keys
    // alone.
    SubmissionStatusStore::Statuses statuses;
    for (const QString &url : {u"b"_s, u"d"_s, u"f"_s})
        statuses.insert(url, {State::Submitted, QDate(2026, 1, 1)});
    const QByteArray sorted = SubmissionStatusStore::serialize(statuses);
    QTest::newRow("nothing changed") << sorted << QStringList{};
    QTest::newRow("new url between") << sorted << QStringList{u"c=refused"_s};
    // Added in the opposite of their sorted order, so appending new urls as they come would put
    // them in the wrong places.
    QTest::newRow("new urls first and last, in reverse") << sorted << QStringList{u"z=refused"_s, u"a=refused"_s};
    QTest::newRow("url removed") << sorted << QStringList{u"d=none"_s};
    // The url is in the loaded file and among the changes at once. It has to be written a single
    // time, with the new state.
    QTest::newRow("removed and given again") << sorted << QStringList{u"d=none"_s, u"d=refused"_s};
    QTest::newRow("added, removed, added") << sorted << QStringList{u"c=refused"_s, u"c=none"_s, u"c=dead"_s};
    QTest::newRow("undo brings a removed url back") << sorted << QStringList{u"d=none"_s, u"d=undo"_s};
    QTest::newRow("undo takes an added url away") << sorted << QStringList{u"c=refused"_s, u"c=undo"_s};
    QByteArray shuffled = sorted;
    // Swaps two keys by way of the spare name "x": replacing "b" by "f" directly would leave two
    // keys alike for the next step. The quotes limit the match to whole keys. The file then lists
    // f, d, b, and the save has to bring it back into order.
    shuffled.replace("\"b\"", "\"x\"").replace("\"f\"", "\"b\"").replace("\"x\"", "\"f\"");
    QTest::newRow("a file out of order") << shuffled << QStringList{u"c=refused"_s};
}

// Whatever changed since the load, a save lists the urls in order: as a store that never read a file
// writes them, with the histories read.
void TestSubmissionStatusStore::changedFileWrittenInOrder()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, steps);
    QVERIFY(TestUtil::writeFile(statusPath(), file));
    SubmissionStatusStore store(statusPath());
    QCOMPARE(store.load(), std::nullopt);
    for (const QString &step : std::as_const(steps)) {
        // A step such as "c=refused" splits at the first equals sign into the url "c" and the
        // state "refused", so the urls in the rows must not contain that sign.
        const QString url = step.section(u'=', 0, 0);
        const QString what = step.section(u'=', 1);
        const Status error = what == u"undo"_s ? store.undoLastChange(url)
            : what == u"none"_s                ? store.setStatus(url, {})
                                               : store.setStatus(url, {*SubmissionStatus::fromKey(what), QDate(2026, 2, 1)});
        QCOMPARE(error, std::nullopt);
    }
    // In the row without steps no change has led to a write, so this call makes sure that one
    // takes place in every row.
    QCOMPARE(store.save(), std::nullopt);
    const QByteArray written = TestUtil::readFile(statusPath());
    // The expected bytes are built from the maps alone, so they do not depend on how the loaded
    // file was arranged.
    QCOMPARE(written, SubmissionStatusStore::serialize(store.statuses(), store.histories()));
    if (steps.isEmpty())
        QCOMPARE(written, file);
}

// The moc include has to stay after the class: Q_OBJECT is used in a source file here, and the
// generated code needs the full class definition in sight.
TARVELO_TEST_MAIN(TestSubmissionStatusStore)
#include "TestSubmissionStatusStore.moc"

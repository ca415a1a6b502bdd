/*
 * Tests that one status file keeps a separate record for each blog profile. Each test acts through
 * one store and then examines the disk, as raw bytes or through a second store, so that what
 * counts is what was written. BLOG is the profile in use until another is set, and its record sits
 * at the top level of the file; the others lie under "profiles". The format number is 1 while only
 * BLOG has a record and 2 once another profile has one.
 */
#include "FileBackup.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

namespace {

// As a version with one profile writes it, history included.
const QByteArray OldFile = "{\n    \"format\": 1,\n    \"statuses\": {\n        \"http://a.example/\": "
                           "{\"status\": \"submitted\", \"date\": \"2026-02-03\"}\n    },\n    \"history\": {\n"
                           "        \"http://a.example/\": [\n            {\"when\": \"2026-02-03T10:00:00.000\", "
                           "\"status\": \"submitted\", \"how\": \"hand\", \"answer\": \"\", \"before\": \"none\", "
                           "\"beforeDate\": \"\"}\n        ]\n    }\n}\n";

} // namespace

class TestProfileRecords final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, so the tests share no file and may run in
    // any order.
    void init();
    void oldFileWrittenBackIdentical_data();
    void oldFileWrittenBackIdentical();
    void eachProfileKeepsItsRecord();
    void changeOfAnotherProfileIsWrittenNotSignalled();
    void recordOfAnUnknownProfileIsKept();

private:
    // Valid only after init() has made the directory. Within one test it gives the same path each
    // time, which lets a second store open the file the first one wrote.
    QString path() const { return m_dir->filePath(u"Tarvelo.status.json"_s); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProfileRecords::init()
{
    FileBackup::startNewRun();
    // Assigning the new directory destroys the previous QTemporaryDir, which removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProfileRecords::oldFileWrittenBackIdentical_data()
{
    QTest::addColumn<QString>("profile");
    QTest::newRow("first profile in use") << u"BLOG"_s;
    // BLOG2 has no record in the file; merely having it in use must not add one on saving.
    QTest::newRow("another profile in use") << u"BLOG2"_s;
}

void TestProfileRecords::oldFileWrittenBackIdentical()
{
    QFETCH(QString, profile);
    QVERIFY(TestUtil::writeFile(path(), OldFile));
    SubmissionStatusStore store(path());
    store.setProfile(profile);
    // The store's calls report an error through an optional, so std::nullopt is success here and
    // below.
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(store.statusOf(u"BLOG"_s, u"http://a.example/"_s).state, State::Submitted);
    QCOMPARE(store.changesOf(u"BLOG"_s, u"http://a.example/"_s).size(), 1);
    // status() answers for the profile in use, while statusOf() names its profile. With BLOG2 in
    // use the same url is therefore None here and Submitted above.
    QCOMPARE(store.status(u"http://a.example/"_s).state, profile == u"BLOG"_s ? State::Submitted : State::None);
    QCOMPARE(store.save(), std::nullopt);
    // Compared byte for byte, so the indentation, key order and final newline of OldFile are part
    // of what is tested.
    QCOMPARE(TestUtil::readFile(path()), OldFile);
}

void TestProfileRecords::eachProfileKeepsItsRecord()
{
    const QDate day(2026, 5, 6);
    {
        SubmissionStatusStore store(path());
        store.load();
        QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Submitted, day}), std::nullopt);
        store.setProfile(u"BLOG2"_s);
        // Switching the profile swaps the visible record at once, without another load(); BLOG's
        // status for the same url must survive the changes below.
        QVERIFY(store.statuses().isEmpty());
        QCOMPARE(store.setStatus(u"http://a.example/"_s, {State::Refused, day}), std::nullopt);
        QCOMPARE(store.setStatus(u"http://b.example/"_s, {State::Published, day}), std::nullopt);
        store.setProfile(u"BLOG"_s);
        QCOMPARE(store.status(u"http://a.example/"_s).state, State::Submitted);
    }
    const QByteArray file = TestUtil::readFile(path());
    QVERIFY2(file.startsWith("{\n    \"format\": 2,\n"), file.constData());
    // A reader of one profile finds the first profile's statuses where they always were.
    const Result<SubmissionStatusStore::Statuses> first = SubmissionStatusStore::parse(file);
    QVERIFY(first);
    // The file now holds three statuses, but parse() returns only BLOG's one.
    QCOMPARE(first->size(), 1);
    QCOMPARE(first->value(u"http://a.example/"_s).state, State::Submitted);

    SubmissionStatusStore reread(path());
    reread.setProfile(u"BLOG2"_s);
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.statuses().size(), 2);
    QCOMPARE(reread.status(u"http://a.example/"_s), (SubmissionStatus{State::Refused, day}));
    QCOMPARE(reread.history(u"http://b.example/"_s).size(), 1);
    QCOMPARE(reread.recordedProfiles(), QStringList({u"BLOG"_s, u"BLOG2"_s}));

    // Emptied again, the second record leaves the file, which is of the older format once more.
    QCOMPARE(reread.undoLastChange(u"http://a.example/"_s), std::nullopt);
    // Each url of BLOG2 has a single change, so undoing both leaves its record empty, while BLOG's
    // status stays in the file.
    QCOMPARE(reread.undoLastChange(u"http://b.example/"_s), std::nullopt);
    QVERIFY(TestUtil::readFile(path()).startsWith("{\n    \"format\": 1,\n"));
}

void TestProfileRecords::changeOfAnotherProfileIsWrittenNotSignalled()
{
    SubmissionStatusStore store(path());
    store.load();
    // BLOG stays in use throughout, so neither the single change nor the batch made for BLOG3 may
    // reach these spies.
    QSignalSpy changed(&store, &SubmissionStatusStore::statusChanged);
    QSignalSpy many(&store, &SubmissionStatusStore::statusesChanged);
    // The last argument is kept as the answer of the history entry and is read back at the end.
    QCOMPARE(store.setStatusOf(u"BLOG3"_s, u"u"_s, {State::Submitted, QDate(2026, 1, 1)}, true, u"http://x/"_s),
             std::nullopt);
    QCOMPARE(store.changeMany([&] {
        store.setStatusOf(u"BLOG3"_s, u"v"_s, {State::Dead, QDate(2026, 1, 1)});
    }),
             std::nullopt);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(many.count(), 0);
    QCOMPARE(store.status(u"u"_s).state, State::None);

    // The first store is still alive and save() was never called, so the changes must have been
    // written as they were made.
    SubmissionStatusStore reread(path());
    reread.setProfile(u"BLOG3"_s);
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.status(u"u"_s).state, State::Submitted);
    QCOMPARE(reread.status(u"v"_s).state, State::Dead);
    QCOMPARE(reread.history(u"u"_s).constFirst().answer, u"http://x/"_s);
}

void TestProfileRecords::recordOfAnUnknownProfileIsKept()
{
    // Written by hand, keys out of order: what matters is that the record survives a save.
    QVERIFY(TestUtil::writeFile(
        path(),
        R"({"format": 2, "statuses": {}, "profiles": {"Старый \"блог\"": {"format": 1, "statuses": )"
        R"({"u": {"status": "refused", "date": "2026-03-04"}}}}})"));
    SubmissionStatusStore store(path());
    QCOMPARE(store.load(), std::nullopt);
    // The name contains quotes and Cyrillic letters, so it also tests escaping in both directions.
    // BLOG is not listed because its statuses are empty.
    QCOMPARE(store.recordedProfiles(), QStringList{u"Старый \"блог\""_s});
    // Writing a status for BLOG rewrites the file, and the record of the other profile has to be
    // carried along.
    QCOMPARE(store.setStatus(u"w"_s, {State::Submitted, QDate(2026, 3, 5)}), std::nullopt);

    SubmissionStatusStore reread(path());
    reread.setProfile(u"Старый \"блог\""_s);
    QCOMPARE(reread.load(), std::nullopt);
    QCOMPARE(reread.status(u"u"_s), (SubmissionStatus{State::Refused, QDate(2026, 3, 4)}));
    QCOMPARE(reread.statusOf(u"BLOG"_s, u"w"_s).state, State::Submitted);
}

QTEST_GUILESS_MAIN(TestProfileRecords)
#include "TestProfileRecords.moc"

/*
 * Runs SettingsDocument against real files and compares what it returns, signals and holds in
 * memory after a load, a catalogue-only load, a save, a close or a removal made by
 * CatalogueEditor. A Status that tests false means success, hence the !document.load() checks. The
 * table-driven tests load first, change the file behind the document's back where a row asks for
 * it, and then act, so the result shows whether memory or disk was used.
 */
#include "CatalogueEditor.h"
#include "IniFile.h"
#include "SettingsDocument.h"
#include "TestUtil.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The two files differ in both title and number of entries (two against one), so a check of title
// and size tells which file the profile and the catalogue each came from.
const QByteArray First = "[BLOG]\nTITLE=First\n[SITE1]\nurl=one.html\n[SITE2]\nurl=two.html\n";
const QByteArray Second = "[BLOG]\nTITLE=Second\n[SITE1]\nurl=three.html\n";

enum class Operation { Load, LoadCatalogue, Save };

} // namespace

// Lets the enum be stored in a test table and fetched from it. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestSettingsDocument final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalsFollowTheFile_data();
    void signalsFollowTheFile();
    void catalogueReferenceOutlivesReloads();
    void removalFollowedWithoutReading_data();
    void removalFollowedWithoutReading();

private:
    QString path() const { return m_dir->filePath(u"Tarvelo.ini"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and every data row, so no row sees files left by
// another. Replacing the pointer also deletes the previous folder.
void TestSettingsDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsDocument::signalsFollowTheFile_data()
{
    // What happens to the file between the first load and the operation.
    QTest::addColumn<QString>("change");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("catalogueChanged");
    // One element per emission, holding the signal's argument: an empty list means no signal,
    // {false} a single report of failure.
    QTest::addColumn<QList<bool>>("saved");
    // The document's profile title and catalogue size afterwards.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("entries");

    using enum Operation;
    QTest::newRow("load") << u"rewritten"_s << Load << true << 1 << 0 << QList<bool>() << u"Second"_s << 1;
    // A failed load leaves the earlier contents in place: still the title First and two entries,
    // and no signal.
    QTest::newRow("load, file gone") << u"removed"_s << Load << false << 0 << 0 << QList<bool>() << u"First"_s << 2;
    QTest::newRow("load, folder in its place")
        << u"folder"_s << Load << false << 0 << 0 << QList<bool>() << u"First"_s << 2;
    // The new file holds the title Second and one entry, but only the catalogue follows it; the
    // title stays First until a full load.
    QTest::newRow("catalogue, profile kept")
        << u"rewritten"_s << LoadCatalogue << true << 0 << 1 << QList<bool>() << u"First"_s << 1;
    QTest::newRow("catalogue, file gone")
        << u"removed"_s << LoadCatalogue << false << 0 << 0 << QList<bool>() << u"First"_s << 2;
    QTest::newRow("save") << u"none"_s << Save << true << 0 << 0 << QList<bool>{true} << u"Saved"_s << 2;
    // Unlike a failed load, a failed save does signal, with false, and the document keeps its old
    // profile instead of the one it was given.
    QTest::newRow("save, file gone") << u"removed"_s << Save << false << 0 << 0 << QList<bool>{false} << u"First"_s
                                     << 2;
    // Present and readable, but no file can replace it.
    QTest::newRow("save, write refused") << u"unwritable"_s << Save << false << 0 << 0 << QList<bool>{false}
                                         << QString() << 0;
}

void TestSettingsDocument::signalsFollowTheFile()
{
    QFETCH(QString, change);
    QFETCH(Operation, operation);
    QFETCH(bool, succeeds);
    QFETCH(int, loaded);
    QFETCH(int, catalogueChanged);
    QFETCH(QList<bool>, saved);
    QFETCH(QString, title);
    QFETCH(int, entries);

    // The unwritable case relies on Linux, where /proc/version can be read but not replaced. It
    // has no title or entries to offer, so its row expects an empty title and size 0. The check
    // below keeps the test from writing to it.
    const QString file = change == u"unwritable"_s ? u"/proc/version"_s : path();
    if (file == path())
        QVERIFY(TestUtil::writeFile(file, First));
    SettingsDocument document(file);
    QVERIFY(!document.load());

    if (change == u"rewritten"_s)
        QVERIFY(TestUtil::writeFile(file, Second));
    // The folder case needs the file removed first, since a folder cannot be made where a file of
    // that name stands.
    if (change == u"removed"_s || change == u"folder"_s)
        QVERIFY(QFile::remove(file));
    if (change == u"folder"_s)
        QVERIFY(QDir().mkpath(file));

    // The spies are attached after the first load, whose own signals would otherwise be counted.
    QSignalSpy loadedSpy(&document, &SettingsDocument::loaded);
    QSignalSpy changedSpy(&document, &SettingsDocument::catalogueChanged);
    QSignalSpy savedSpy(&document, &SettingsDocument::saved);
    BlogProfile profile;
    profile.title = u"Saved"_s;
    const Status error = operation == Operation::Load ? document.load()
        : operation == Operation::LoadCatalogue       ? document.loadCatalogue()
                                                      : document.save(profile);

    QCOMPARE(!error, succeeds);
    QCOMPARE(loadedSpy.size(), loaded);
    QCOMPARE(changedSpy.size(), catalogueChanged);
    QList<bool> sent;
    for (const QList<QVariant> &arguments : std::as_const(savedSpy))
        sent.append(arguments.at(0).toBool());
    QCOMPARE(sent, saved);
    QCOMPARE(document.profile().title, title);
    QCOMPARE(document.catalogue().size(), entries);
    // Reads the file back from disk, because the checks above only prove what the document holds
    // in memory.
    if (operation == Operation::Save && succeeds)
        QCOMPARE(BlogProfile::read(IniFile::load(file).value()), profile);
}

void TestSettingsDocument::catalogueReferenceOutlivesReloads()
{
    QVERIFY(TestUtil::writeFile(path(), First));
    // The document must refill the same list object on every load and on close. If it put a new
    // object in its place, the reference taken below would miss the changes or dangle.
    SettingsDocument document(path());
    // Panels keep this reference from before the first load to the end.
    const AgregatorList &catalogue = document.catalogue();
    QVERIFY(!document.load());
    QCOMPARE(catalogue.urls(), QStringList({u"one.html"_s, u"two.html"_s}));
    QCOMPARE(catalogue.folder(), QDir(m_dir->path()).absolutePath());

    // Closing empties the list but keeps the object, so the reference stays usable.
    document.close();
    QVERIFY(!document.isOpen());
    QCOMPARE(catalogue.size(), 0);

    QVERIFY(TestUtil::writeFile(path(), Second));
    // Reading the catalogue alone is enough to open a closed document again.
    QVERIFY(!document.loadCatalogue());
    QVERIFY(document.isOpen());
    QCOMPARE(catalogue.urls(), QStringList({u"three.html"_s}));
}

void TestSettingsDocument::removalFollowedWithoutReading_data()
{
    QTest::addColumn<QByteArray>("original");
    // Written over the file between the load and the removal.
    QTest::addColumn<QByteArray>("meanwhile");
    // Whether the catalogue is read again after the removal; when not, a file written after the removal
    // stays unseen.
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QStringList>("urls");

    const QByteArray three = "[BLOG]\nTITLE=t\n[SITE1]\nurl=a\n[SITE2]\nurl=b\n[SITE3]\nurl=c\n";
    QTest::newRow("file as the catalogue read it") << three << QByteArray() << false << QStringList{u"a"_s};
    QTest::newRow("file changed since") << three << three + "[SITE4]\nurl=d\n" << true << QStringList{u"a"_s, u"d"_s};
    // Here the file is unchanged, yet the catalogue must be read again. Of the two SITE1 sections
    // only the first one's url, a, is expected.
    QTest::newRow("a section name twice") << "[SITE1]\nurl=a\n[SITE2]\nurl=b\n[SITE3]\nurl=c\n[SITE1]\nurl=e\n"_ba
                                          << QByteArray() << true << QStringList{u"a"_s};
}

void TestSettingsDocument::removalFollowedWithoutReading()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, meanwhile);
    QFETCH(bool, reads);
    QFETCH(QStringList, urls);

    QVERIFY(TestUtil::writeFile(path(), original));
    SettingsDocument document(path());
    QVERIFY(!document.load());
    if (!meanwhile.isEmpty())
        QVERIFY(TestUtil::writeFile(path(), meanwhile));

    // Filled in by remove and handed to followRemoval, which decides from it whether the catalogue
    // can be updated without the file.
    CatalogueEditor::Removal removal;
    QVERIFY(!CatalogueEditor::remove(path(), {u"b"_s, u"c"_s}, &removal));
    const QByteArray removed = TestUtil::readFile(path());
    // SITE9 is a marker: its url turns up in the catalogue only if the file is read after the
    // removal.
    QVERIFY(TestUtil::writeFile(path(), removed + "[SITE9]\nurl=written later\n"));
    QSignalSpy changedSpy(&document, &SettingsDocument::catalogueChanged);
    QVERIFY(!document.followRemoval(removal));

    // Listeners are told once, whether or not the file was read.
    QCOMPARE(changedSpy.size(), 1);
    if (reads)
        urls.append(u"written later"_s);
    QCOMPARE(document.catalogue().urls(), urls);
    if (reads)
        return;
    // Followed once, the catalogue stands for the file after the removal, and the next removal follows too.
    QVERIFY(TestUtil::writeFile(path(), removed));
    // The catalogue now holds just a, so following this second removal must leave it empty.
    QVERIFY(!CatalogueEditor::remove(path(), QStringList{u"a"_s}, &removal));
    QVERIFY(!document.followRemoval(removal));
    QCOMPARE(document.catalogue().urls(), QStringList());
}

QTEST_GUILESS_MAIN(TestSettingsDocument)
#include "TestSettingsDocument.moc"

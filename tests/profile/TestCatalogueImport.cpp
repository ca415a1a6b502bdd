/*
 * Checks the path a shared catalogue takes into the user's own one: read loads the file and
 * refuses it when it is too big or has no entries, weigh compares its entries with the current
 * catalogue, and write applies the ones ticked. The ticks are a list of flags parallel to the
 * weighed entries, so the two must come from the same incoming file. Export is tested against this
 * path as well, by writing entries out and importing them into an empty catalogue. Results are
 * compared as text rows for the preview and as bytes for the file.
 */
#include "AgregatorList.h"
#include "CatalogueExport.h"
#include "CatalogueImport.h"
#include "IniFile.h"

#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using CatalogueImport::Entry;

namespace {

IniFile fixture(const QString &name)
{
    return IniFile::fromBytes(TestUtil::readFile(TestUtil::dataPath(u"import/"_s + name)));
}

// Each entry as the preview lists it: its section, what will happen, and which keys were dropped.
QStringList rows(const QList<Entry> &entries)
{
    QStringList result;
    for (const Entry &e : entries)
        result.append(e.section + u": "_s + e.outcomeText() + (e.note().isEmpty() ? QString() : u" / "_s + e.note()));
    return result;
}

// Gives the ticks a user sees before changing anything, one per entry and in the same order, in
// the form write expects.
QList<bool> defaults(const QList<Entry> &entries)
{
    QList<bool> taken;
    for (const Entry &e : entries)
        taken.append(e.takenByDefault());
    return taken;
}

// Takes the name as well as the address, as names are what the export tests vary; the category
// field and listing page stay empty until a test sets them.
TRSSAgregator entry(const QString &url, const QString &name)
{
    TRSSAgregator a{url, u"blog"_s, u"rss"_s, u"title"_s, u"описание"_s, u"tags"_s, u"mail"_s, u", "_s};
    a.name = name;
    return a;
}

} // namespace

class TestCatalogueImport final : public QObject
{
    Q_OBJECT

private slots:
    void weigh_data();
    void weigh();
    void windows1251ValuesReadAsText();
    void mergeWritesExpectedFile();
    void secondImportAddsNothing();
    void refusedWriteLeavesFileUnchanged();
    void oversizedFileRefused_data();
    void oversizedFileRefused();
    void exportedFileHasEveryKey();
    void exportImportRoundTrip();
};

void TestCatalogueImport::weigh_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("new") << u"new.ini"_s << QStringList{u"SITE1: новый"_s};
    // Addresses are compared by what they point to rather than letter by letter. SITE3 repeats
    // SITE1 within the incoming file, so it is skipped with a reference to the first one instead
    // of being counted as present.
    QTest::newRow("same address in other spellings")
        << u"spellings.ini"_s
        << QStringList{u"SITE1: уже есть"_s, u"SITE2: уже есть"_s, u"SITE3: пропущен: тот же адрес, что в SITE1"_s};
    QTest::newRow("updated fields") << u"updated.ini"_s << QStringList{u"SITE1: обновит поля"_s};
    QTest::newRow("file and relative") << u"local.ini"_s
                                       << QStringList{u"SITE1: пропущен: локальная страница"_s,
                                                      u"SITE2: пропущен: локальная страница"_s,
                                                      u"SITE3: пропущен: локальная страница"_s,
                                                      u"SITE4: пропущен: локальная страница"_s};
    QTest::newRow("javascript and other schemes")
        << u"javascript.ini"_s
        << QStringList{u"SITE1: пропущен: адрес неверен"_s, u"SITE2: пропущен: адрес неверен"_s,
                       u"SITE3: пропущен: адрес неверен"_s};
    QTest::newRow("no fields") << u"no-fields.ini"_s << QStringList{u"SITE1: пропущен: нет имён полей"_s};
    // Unknown keys do not cost the entry its import: it stays new, and the note lists what was
    // left out.
    QTest::newRow("unknown keys") << u"unknown-keys.ini"_s
                                  << QStringList{u"SITE1: новый / неизвестные ключи отброшены: onload, script"_s};
    // A control character, by contrast, skips the whole entry, and the text names the key that
    // holds it.
    QTest::newRow("control character") << u"control.ini"_s
                                       << QStringList{u"SITE1: пропущен: управляющий символ в значении «field_dsc»"_s};
    QTest::newRow("windows-1251") << u"cp1251.ini"_s << QStringList{u"SITE1: новый"_s};
    // Only SITE3 yields a row. The other sections are not listed as skipped either, so an import
    // never offers to change the profile.
    QTest::newRow("profile and ping sections left") << u"with-blog.ini"_s << QStringList{u"SITE3: новый"_s};
}

void TestCatalogueImport::weigh()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);

    const QList<Entry> entries = CatalogueImport::weigh(fixture(file), fixture(u"current.ini"_s));
    QCOMPARE(rows(entries), expected);
    // Entries that would update existing fields are not ticked by default, so overwriting takes a
    // deliberate choice.
    for (const Entry &e : entries)
        QCOMPARE(e.takenByDefault(), e.outcome == CatalogueImport::Outcome::New);
}

void TestCatalogueImport::windows1251ValuesReadAsText()
{
    // Weighing against an empty catalogue makes the result depend on the incoming file alone.
    const QList<Entry> entries = CatalogueImport::weigh(fixture(u"cp1251.ini"_s), IniFile());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].agregator.name, u"Каталог блогов"_s);
    QCOMPARE(entries[0].agregator.field_url, u"адрес"_s);
}

// One new, one update, one already there, one refused: the file gains the two new sections after the highest
// number, the update touches only field keys, and every other byte stays.
void TestCatalogueImport::mergeWritesExpectedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(QFile::copy(TestUtil::dataPath(u"import/current.ini"_s), path));
    const QList<Entry> entries = CatalogueImport::weigh(fixture(u"merge.ini"_s), *IniFile::load(path));
    QCOMPARE(rows(entries),
             (QStringList{u"SITE1: обновит поля"_s, u"SITE2: уже есть"_s, u"SITE7: пропущен: локальная страница"_s,
                          u"SITE8: новый / неизвестные ключи отброшены: onclick"_s, u"SITE9: новый"_s}));
    // The defaults are false, false, false, true, true, as only SITE8 and SITE9 are new. Ticking
    // the first adds the update of SITE1.
    QList<bool> taken = defaults(entries);
    taken[0] = true;

    const Result<CatalogueImport::Summary> summary = CatalogueImport::write(path, entries, taken);
    QVERIFY(summary);
    // The five entries split into 2 added, 1 updated and 2 skipped; the skipped count covers both
    // the one already there and the local page.
    QCOMPARE(summary->text(), u"Импортировано: 2 новых, 1 обновлено, 2 пропущено"_s);
    QCOMPARE(TestUtil::readFile(path), TestUtil::readFile(TestUtil::dataPath(u"import/merge.expected"_s)));
}

void TestCatalogueImport::secondImportAddsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(QFile::copy(TestUtil::dataPath(u"import/current.ini"_s), path));
    const IniFile incoming = fixture(u"merge.ini"_s);
    QList<Entry> entries = CatalogueImport::weigh(incoming, *IniFile::load(path));
    // Everything is ticked, including entries that cannot be imported. Write must pass over those
    // instead of failing.
    QList<bool> all(entries.size(), true);
    QVERIFY(CatalogueImport::write(path, entries, all));
    const QByteArray once = TestUtil::readFile(path);

    entries = CatalogueImport::weigh(incoming, *IniFile::load(path));
    for (const Entry &e : entries)
        QVERIFY2(e.outcome == CatalogueImport::Outcome::Present || e.outcome == CatalogueImport::Outcome::Skipped,
                 qPrintable(e.section + u": "_s + e.outcomeText()));
    // Written meanwhile, a page ticked as new is not doubled either.
    const QList<Entry> stale = CatalogueImport::weigh(incoming, fixture(u"current.ini"_s));
    const Result<CatalogueImport::Summary> summary = CatalogueImport::write(path, stale, all);
    QVERIFY(summary);
    QCOMPARE(summary->added, 0);
    QCOMPARE(TestUtil::readFile(path), once);
}

// The system refuses the write even to root: the file may not grow past a size limit.
void TestCatalogueImport::refusedWriteLeavesFileUnchanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(QFile::copy(TestUtil::dataPath(u"import/current.ini"_s), path));
    const QByteArray before = TestUtil::readFile(path);
    // Reading and weighing happen before the limit is set, so the write is the step that runs into
    // it.
    const QList<Entry> entries = CatalogueImport::weigh(fixture(u"merge.ini"_s), *IniFile::load(path));

    // The result is produced inside the callback and examined after it, and the optional holds it
    // in between.
    std::optional<Result<CatalogueImport::Summary>> written;
    QVERIFY(
        TestUtil::withFileSizeLimit(16, [&] { written = CatalogueImport::write(path, entries, defaults(entries)); }));
    const Result<CatalogueImport::Summary> &summary = *written;

    QVERIFY(!summary);
    QCOMPARE(summary.error().kind(), Error::Kind::WriteRefused);
    QCOMPARE(summary.error().reason(), u"Файл слишком велик"_s);
    QCOMPARE(TestUtil::readFile(path), before);
}

void TestCatalogueImport::oversizedFileRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    // Digits are grouped with a no-break space, as Russian is written.
    QTest::newRow("bytes")
        << u"bytes"_s
        << u"Файл %1 слишком велик: 20\u00A0971\u00A0521 байт, а каталог может занимать не больше 20 МБ"_s;
    QTest::newRow("sections")
        << u"sections"_s
        << u"В файле %1 слишком много разделов: 100\u00A0001, а каталог может содержать не больше 100 000"_s;
    QTest::newRow("no catalogue") << u"none"_s << u"В файле %1 нет записей каталога (разделов SITE)"_s;
}

void TestCatalogueImport::oversizedFileRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"shared.ini"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (kind == u"bytes") {
        // One byte over the limit, 20971520 + 1, which is the number in the expected message.
        // Resizing sets the length without building the content in memory.
        QVERIFY(file.resize(CatalogueImport::MaxBytes + 1));
    } else if (kind == u"sections") {
        QByteArray bytes;
        // Numbers run from 1 to 100001, one section too many. None has a key, so the count must be
        // checked before the search for entries, or the message would be the one about having
        // none.
        for (int i = 0; i < CatalogueImport::MaxSections + 1; ++i)
            bytes += "[SITE" + QByteArray::number(i + 1) + "]\n";
        file.write(bytes);
    } else {
        // The SITE1 section has no keys and so makes no entry; a header alone does not turn a
        // profile into a catalogue.
        file.write("[BLOG]\nURL=http://blog.example/\n[SITE1]\n");
    }
    file.close();

    const Result<IniFile> read = CatalogueImport::read(path);
    QVERIFY(!read);
    QCOMPARE(read.error().kind(), Error::Kind::InvalidContent);
    QCOMPARE(read.error().message(), expected.arg(QDir::toNativeSeparators(path)));
}

void TestCatalogueImport::exportedFileHasEveryKey()
{
    // The blanks at both ends of the name force quotes in the output, as they do for the
    // delimiter.
    TRSSAgregator quoted = entry(u"http://a.example/"_s, u" spaced "_s);
    quoted.listing_url = u"http://a.example/search?q={url}"_s;
    const QByteArray expected = "; Каталог Tarvelo, выгружен 2026-03-14\n"
                                "\n[SITE1]\nurl=http://a.example/\nfield_url=blog\nfield_rss_url=rss\n"
                                "field_rss_name=title\nfield_dsc=описание\nfield_keys=tags\nfield_email=mail\n"
                                "key_delimiter=\", \"\nfield_category=\nname=\" spaced \"\n"
                                "listing_url=http://a.example/search?q={url}\n"
                                "\n[SITE2]\nurl=http://b.example/\nfield_url=blog\nfield_rss_url=rss\n"
                                "field_rss_name=title\nfield_dsc=описание\nfield_keys=tags\nfield_email=mail\n"
                                "key_delimiter=\", \"\nfield_category=\nname=\nlisting_url=\n"_ba;
    // Sections are numbered by position, starting at 1. The second entry has no name or listing
    // page and still gets those keys with empty values, unlike an append to the user's own
    // catalogue. The date is passed in, which keeps the header line the same on every run.
    const QByteArray bytes = CatalogueExport::toBytes({quoted, entry(u"http://b.example/"_s, {})}, QDate(2026, 3, 14));
    QCOMPARE(QString::fromUtf8(bytes), QString::fromUtf8(expected));
}

// Sections that were numbered with gaps come back as the same entries, in order, in an empty catalogue.
void TestCatalogueImport::exportImportRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=http://blog.example/\n"));
    // The entries cover the awkward cases between them: a name in quotes, an empty name, a
    // category field, and a listing page with an equals sign in it.
    QList<TRSSAgregator> entries{entry(u"http://a.example/add"_s, u"Каталог А"_s), entry(u"https://b.example/"_s, {}),
                                 entry(u"http://c.example/?x=1"_s, u"\"В\""_s)};
    entries[1].field_category = u"cat"_s;
    entries[2].listing_url = u"http://c.example/find?u={url}"_s;
    const QString exported = dir.filePath(u"shared.ini"_s);
    // Write returns an optional error, so success is the empty case and is negated here, whereas
    // the Result values below are true on success.
    QVERIFY(!CatalogueExport::write(exported, entries));

    const Result<IniFile> incoming = CatalogueImport::read(exported);
    QVERIFY(incoming);
    const QList<Entry> weighed = CatalogueImport::weigh(*incoming, *IniFile::load(path));
    // The target has no aggregators, so all three entries are new and the default ticks take every
    // one.
    QVERIFY(CatalogueImport::write(path, weighed, defaults(weighed)));

    AgregatorList catalogue;
    catalogue.load(*IniFile::load(path));
    // Compares whole entries in order, so a lost field, a changed quote or a swapped section would
    // each fail.
    QCOMPARE(catalogue.entries(), entries);
}

QTEST_APPLESS_MAIN(TestCatalogueImport)
#include "TestCatalogueImport.moc"

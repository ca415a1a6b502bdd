/*
 * Checks the edits made to a catalogue file on disk: appending, updating and removing sections,
 * and finding the section or number an edit will use. The file tests put known bytes into a
 * temporary directory, call CatalogueEditor with the path, then compare the file byte for byte or
 * load it again into an AgregatorList. Editor and list have to agree on which sections count and
 * which one a url means, because the url is what links a row of the list to its section. A refused
 * edit has to leave the file as it was.
 */
#include "AgregatorList.h"
#include "CatalogueEditor.h"
#include "IniFile.h"

#include "ResultText.h"
#include "TestUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The entry the catalogue fixtures were written with.
TRSSAgregator fixtureEntry(const QString &url)
{
    // Positional values in member order: url first, key delimiter last. The listing page, category
    // field and name stay empty, and tests that need one of the first two set it afterwards.
    return {url, u"site"_s, u"feed"_s, u"title"_s, u"описание"_s, u"tags"_s, u"mail"_s, u", "_s};
}

// The text is the same for a missing file and for a refused write; the kind of the error tells
// them apart. The path is made absolute and given the platform's separators, as in the message it
// is compared with.
QString writeError(const QString &path)
{
    return u"Unable to write to "_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

class TestCatalogueEditor final : public QObject
{
    Q_OBJECT

private slots:
    void nextSiteNumber_data();
    void nextSiteNumber();
    void sectionForUrl_data();
    void sectionForUrl();
    void editCorpus_data();
    void editCorpus();
    void appendedEntryReadsBackAsWritten_data();
    void appendedEntryReadsBackAsWritten();
    void handEditBetweenWritesKept();
    void listingPageWrittenAndKept();
    void categoryFieldWrittenOnlyWhenGiven();
    void unwritableValueRefused_data();
    void unwritableValueRefused();
    void unknownUrlRefused();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void removeManyAsOneByOne_data();
    void removeManyAsOneByOne();
};

// The rule is one more than the largest number in use, not the first gap, so 1, 7, 3 gives 8.
// Names that are no aggregator sections do not count, and with none left the answer is 1.
void TestCatalogueEditor::nextSiteNumber_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("no aggregator section") << "[BLOG]\nURL=u\n[Options]\n"_ba << 1;
    QTest::newRow("gaps") << "[SITE1]\nurl=a\n[SITE7]\nurl=b\n[SITE3]\nurl=c\n"_ba << 8;
    // `$A` is hexadecimal 10, so the next number is 11.
    QTest::newRow("hexadecimal") << "[SITE1]\n[SITE$A]\n"_ba << 11;
    QTest::newRow("sign and blanks") << "[SITE+3]\n[SITE  2]\n"_ba << 4;
    // `site9`, -5, 0 and `x` are all passed over, which leaves 2 as the largest.
    QTest::newRow("not aggregator sections") << "[site9]\n[SITE-5]\n[SITE0]\n[SITEx]\n[SITE2]\n"_ba << 3;
    // A section without keys makes no entry in the list, but its name is taken, so the number must
    // not be given out again.
    QTest::newRow("keyless section counts") << "[SITE1]\nurl=a\n[SITE4]\n"_ba << 5;
    // One more than 2147483647 does not fit an int, so the first free number is used: 1 and 2 are
    // taken, 3 is not.
    QTest::newRow("largest number taken") << "[SITE1]\n[SITE2]\n[SITE4]\n[SITE2147483647]\n"_ba << 3;
}

void TestCatalogueEditor::nextSiteNumber()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);

    QCOMPARE(CatalogueEditor::nextSiteNumber(IniFile::fromBytes(bytes)), expected);
}

// An empty expected name means that no section matches. The answer is the section's name as the
// file spells it, not one rebuilt from its number.
void TestCatalogueEditor::sectionForUrl_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    const QByteArray shared = "[SITE1]\nurl=x\n[SITE2]\nURL=x\n[SITE3]\nurl=y\n[BLOG]\nurl=z\n"_ba;
    QTest::newRow("last of two") << shared << u"x"_s << u"SITE2"_s;
    QTest::newRow("single") << shared << u"y"_s << u"SITE3"_s;
    QTest::newRow("exact case") << shared << u"X"_s << QString();
    QTest::newRow("not an aggregator section") << shared << u"z"_s << QString();
    // The second `[SITE1]` holds the last `url=y` in the file, but a section with a repeated name
    // is not read. Choosing it would give the name SITE1, which leads back to the first section
    // with another url.
    QTest::newRow("repeated name is not read")
        << "[SITE1]\nurl=x\n[SITE2]\nurl=y\n[SITE1]\nurl=y\n"_ba << u"y"_s << u"SITE2"_s;
    // Blanks around the value fall away while those inside the quotes belong to the url, so the
    // lookup has to use ` x ` with both blanks.
    QTest::newRow("blanks and quotes as read") << "[SITE 5]\nurl = \" x \" \n"_ba << u" x "_s << u"SITE 5"_s;
    // A missing url is the same as an empty one, but the section needs at least one key: SITE2 has
    // none and is not the answer, although it comes last.
    QTest::newRow("entry without url") << "[SITE1]\nfield_url=f\n[SITE2]\n"_ba << QString() << u"SITE1"_s;
    QTest::newRow("empty url of a section with keys")
        << "[SITE1]\nurl=\nfield_url=f\n[SITE2]\nurl=a\n"_ba << QString() << u"SITE1"_s;
    const QByteArray utf8 = "[SITE1]\nurl=http://\xd0\xbf.example/\n[SITE2]\nurl=http://\xd0\xbf.example\n"_ba;
    QTest::newRow("utf-8 url") << utf8 << u"http://\u043f.example/"_s << u"SITE1"_s;
    // The letter `п` takes two bytes in UTF-8, as many as `pp`, so the stored url and the one
    // looked for have equal byte lengths and differ in content alone.
    QTest::newRow("utf-8 url, ascii of the same length") << utf8 << u"http://pp.example/"_s << QString();
    // The byte ef followed by a dot is not valid UTF-8, so the file is read as Windows-1251, where
    // it is the same letter `п`.
    QTest::newRow("windows-1251 url") << "[SITE1]\nurl=http://\xef.example/\n"_ba << u"http://\u043f.example/"_s
                                      << u"SITE1"_s;
    // What follows `SITE` is a letter, not a number, so the section does not count even though its
    // url matches.
    QTest::newRow("windows-1251 name") << "[SITE \xef]\nurl=x\n"_ba << u"x"_s << QString();
}

void TestCatalogueEditor::sectionForUrl()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, url);
    QFETCH(QString, expected);

    const IniFile ini = IniFile::fromBytes(bytes);
    QCOMPARE(CatalogueEditor::sectionForUrl(ini, url), expected);
    // The section is the one behind the list's row for that url.
    if (!expected.isEmpty()) {
        AgregatorList list;
        list.load(ini);
        // Both sides are empty for an entry without a url, so those rows pass as well.
        QCOMPARE(list.findLastByUrl(url)->url, ini.value(expected, u"url"_s));
    }
}

// `section` is the name append has to return, or the one the url leads to after an update. It is
// empty for removals, where no name is checked.
void TestCatalogueEditor::editCorpus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("section");

    QTest::newRow("crlf-append") << u"crlf-append"_s << u"append"_s << u"http://new.example/add"_s << u"SITE4"_s;
    QTest::newRow("no-final-newline-append")
        << u"no-final-newline-append"_s << u"append"_s << u"http://new.example/add"_s << u"SITE3"_s;
    QTest::newRow("odd-names-append") << u"odd-names-append"_s << u"append"_s << u"http://new.example/add"_s
                                      << u"SITE12"_s;
    QTest::newRow("cp1251-update") << u"cp1251-update"_s << u"update"_s << u"http://a.example/"_s << u"SITE1"_s;
    QTest::newRow("duplicates-update") << u"duplicates-update"_s << u"update"_s << u"x"_s << u"SITE2"_s;
    QTest::newRow("bom-remove") << u"bom-remove"_s << u"remove"_s << u"http://b.example/"_s << QString();
    QTest::newRow("duplicates-remove") << u"duplicates-remove"_s << u"remove"_s << u"x"_s << QString();
    QTest::newRow("cr-only-remove") << u"cr-only-remove"_s << u"remove"_s << u"http://b.example/"_s << QString();
}

// Each fixture edited once must match its expected file byte for byte, and keep its encoding.
void TestCatalogueEditor::editCorpus()
{
    QFETCH(QString, name);
    QFETCH(QString, operation);
    QFETCH(QString, url);
    QFETCH(QString, section);

    const QByteArray original = TestUtil::readFile(TestUtil::dataPath(u"catalogue/"_s + name + u".ini"_s));
    const QByteArray expected = TestUtil::readFile(TestUtil::dataPath(u"catalogue/"_s + name + u".expected"_s));
    QVERIFY(!original.isEmpty());
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, original));

    if (operation == u"append") {
        const Result<QString> added = CatalogueEditor::append(path, fixtureEntry(url));
        // The message is built whether or not the check fails: only a failed result has an error to read.
        TARVELO_VERIFY_OK(added);
        QCOMPARE(added.value(), section);
    } else if (operation == u"update") {
        QCOMPARE(CatalogueEditor::update(path, url, fixtureEntry(url)), std::nullopt);
    } else {
        QCOMPARE(CatalogueEditor::remove(path, url), std::nullopt);
    }
    QCOMPARE(TestUtil::readFile(path), expected);
    // The encoding is worked out anew from the saved bytes and compared with that of the original.
    QCOMPARE(IniFile::load(path)->encoding(), IniFile::fromBytes(original).encoding());

    AgregatorList before;
    before.load(IniFile::fromBytes(original));
    AgregatorList after;
    const IniFile saved = *IniFile::load(path);
    after.load(saved);
    if (operation == u"remove") {
        // One entry goes per removal, even where several sections share the url.
        QCOMPARE(after.size(), before.size() - 1);
    } else {
        // The whole entry is compared, so a field lost in writing shows as well as a wrong one.
        // The url is then looked up in the saved file, to see that the edit landed in the section
        // named by the row.
        QCOMPARE(after.findLastByUrl(url), fixtureEntry(url));
        QCOMPARE(CatalogueEditor::sectionForUrl(saved, url), section);
    }
    // No temporary file left; the first write of the run kept the file as it was.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Tarvelo.ini"_s, u"Tarvelo.ini.bak"_s}));
    QCOMPARE(TestUtil::readFile(path + u".bak"_s), original);
}

void TestCatalogueEditor::appendedEntryReadsBackAsWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");

    // These title bytes are not valid UTF-8, which makes the file Windows-1251. They are read
    // again after the append to see that text already in the file still says the same.
    const QByteArray cp1251 = "[BLOG]\nTITLE=\xc7\xe0\xec\xe5\xf2\xea\xe8\n"_ba;
    for (const QByteArray &file : {"[BLOG]\nURL=u\n"_ba, cp1251}) {
        const char *kind = file == cp1251 ? "Windows-1251" : "UTF-8";
        QTest::addRow("%s: blanks around", kind) << file << u"  name "_s;
        QTest::addRow("%s: enclosed in quotes", kind) << file << u"\"name\""_s;
        QTest::addRow("%s: quote, equals, bracket", kind) << file << u"a\"=[b]"_s;
        QTest::addRow("%s: comma and blank", kind) << file << u", "_s;
        // The plane sign has no byte in Windows-1251, yet in both files the value has to come back
        // whole and the old title has to stay readable.
        QTest::addRow("%s: beyond Windows-1251", kind) << file << u"поле ✈"_s;
        QTest::addRow("%s: empty", kind) << file << QString();
    }
}

void TestCatalogueEditor::appendedEntryReadsBackAsWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, file));
    // The value goes into all seven fields after the url, so each of their keys has to bring it
    // back unchanged.
    const TRSSAgregator entry{u"http://a.example/"_s, value, value, value, value, value, value, value};
    QVERIFY(CatalogueEditor::append(path, entry).ok());

    AgregatorList list;
    list.load(*IniFile::load(path));
    QCOMPARE(list.entries(), QList<TRSSAgregator>{entry});
    QCOMPARE(IniFile::load(path)->value(u"BLOG"_s, u"TITLE"_s), IniFile::fromBytes(file).value(u"BLOG"_s, u"TITLE"_s));
}

// The file is read again before every write, so what was typed into it in between stays.
void TestCatalogueEditor::handEditBetweenWritesKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=u\n"_ba));
    QCOMPARE(CatalogueEditor::append(path, fixtureEntry(u"http://a.example/"_s)).value(), u"SITE1"_s);

    const QByteArray edited
        = TestUtil::readFile(path).replace("URL=u", "URL=hand ; typed") + "; my note\n[SITE9]\nurl=b\n";
    QVERIFY(TestUtil::writeFile(path, edited));
    // The number comes from the file as it now stands: SITE9 was typed in by hand, so the next is
    // 10, not 2.
    QCOMPARE(CatalogueEditor::append(path, fixtureEntry(u"http://c.example/"_s)).value(), u"SITE10"_s);
    QVERIFY(TestUtil::readFile(path).startsWith(edited));

    TRSSAgregator changed = fixtureEntry(u"http://a.example/"_s);
    changed.field_email = u"e-mail"_s;
    QCOMPARE(CatalogueEditor::update(path, changed.url, changed), std::nullopt);
    QCOMPARE(CatalogueEditor::remove(path, u"b"_s), std::nullopt);

    const IniFile ini = *IniFile::load(path);
    // A semicolon in the middle of a value does not start a comment, so the text after it is part
    // of what is read.
    QCOMPARE(ini.value(u"BLOG"_s, u"URL"_s), u"hand ; typed"_s);
    // Removing SITE9 takes its header and its key but not the note above it, which now stands
    // right before SITE10.
    QVERIFY(TestUtil::readFile(path).contains("; my note\n[SITE10]\n"));
    AgregatorList list;
    list.load(ini);
    QCOMPARE(list.entries(), (QList<TRSSAgregator>{changed, fixtureEntry(u"http://c.example/"_s)}));
}

void TestCatalogueEditor::listingPageWrittenAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=u\n"_ba));
    TRSSAgregator listed = fixtureEntry(u"http://a.example/"_s);
    listed.listing_url = u"http://a.example/search?q={url}&t={title}"_s;
    QVERIFY(CatalogueEditor::append(path, listed).ok());
    QCOMPARE(CatalogueEditor::append(path, fixtureEntry(u"http://b.example/"_s)).value(), u"SITE2"_s);
    QVERIFY(TestUtil::readFile(path).contains("\nlisting_url=http://a.example/search?q={url}&t={title}\n"));
    // Only the entry that has one gets the key.
    QCOMPARE(TestUtil::readFile(path).count("listing_url="), 1);

    // An update from fields without a listing page keeps the one the section has.
    TRSSAgregator changed = fixtureEntry(u"http://a.example/"_s);
    // One field differs, so the update has something to write while the listing page is left
    // empty.
    changed.field_email = u"e-mail"_s;
    QCOMPARE(CatalogueEditor::update(path, changed.url, changed), std::nullopt);
    AgregatorList list;
    list.load(*IniFile::load(path));
    // The expected entry gets the listing page back, because an empty one in the update does not
    // clear the key in the file.
    changed.listing_url = listed.listing_url;
    QCOMPARE(list.entries(), (QList<TRSSAgregator>{changed, fixtureEntry(u"http://b.example/"_s)}));
}

void TestCatalogueEditor::categoryFieldWrittenOnlyWhenGiven()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=u\n"_ba));
    TRSSAgregator entry = fixtureEntry(u"http://a.example/"_s);
    QVERIFY(CatalogueEditor::append(path, entry).ok());
    // An empty category field adds no key to a new section.
    QVERIFY(!TestUtil::readFile(path).contains("field_category"));

    entry.field_category = u"rubric"_s;
    QCOMPARE(CatalogueEditor::update(path, entry.url, entry), std::nullopt);
    QVERIFY(TestUtil::readFile(path).contains("\nfield_category=rubric\n"));
    AgregatorList list;
    list.load(*IniFile::load(path));
    QCOMPARE(list.entries(), QList<TRSSAgregator>{entry});

    // Emptied by the author: the key stays, empty, rather than bringing the old field back.
    entry.field_category.clear();
    // This differs from the listing page: where the key is already in the section, an empty value
    // is written over the old one.
    QCOMPARE(CatalogueEditor::update(path, entry.url, entry), std::nullopt);
    QVERIFY(TestUtil::readFile(path).contains("\nfield_category=\n"));
    list.load(*IniFile::load(path));
    QCOMPARE(list.entries(), QList<TRSSAgregator>{entry});
}

// One line of the file holds one value: a line break would end it, and a control character is shown as
// nothing by an editor and is not taken back by a page.
void TestCatalogueEditor::unwritableValueRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");

    // Parts of the Russian messages, "line break" and "control character"; each row names the one
    // its value has to bring up.
    const QString lineBreak = u"перевод строки"_s;
    const QString control = u"управляющий символ"_s;
    for (const char *op : {"append", "update"}) {
        QTest::addRow("%s: LF", op) << QString::fromLatin1(op) << u"a\nb"_s << lineBreak;
        QTest::addRow("%s: CR", op) << QString::fromLatin1(op) << u"a\r"_s << lineBreak;
        // Written as it stands, this value would end its own line and open a new section with a
        // url of its own.
        QTest::addRow("%s: header smuggled in", op)
            << QString::fromLatin1(op) << u"x\r\n[SITE99]\r\nurl=evil"_s << lineBreak;
        // U+2028 is neither CR nor LF, but it has to be refused as a line break and not as a
        // control character.
        QTest::addRow("%s: line separator", op) << QString::fromLatin1(op) << u"a\u2028b"_s << lineBreak;
        QTest::addRow("%s: U+0001", op) << QString::fromLatin1(op) << u"a\u0001b"_s << control;
        QTest::addRow("%s: escape", op) << QString::fromLatin1(op) << u"\u001b[0m"_s << control;
        QTest::addRow("%s: delete", op) << QString::fromLatin1(op) << u"a\u007f"_s << control;
    }
}

void TestCatalogueEditor::unwritableValueRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, value);
    QFETCH(QString, said);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    const QByteArray original = "[SITE1]\nurl=http://a.example/\n"_ba;
    QVERIFY(TestUtil::writeFile(path, original));
    TRSSAgregator entry = fixtureEntry(u"http://a.example/"_s);
    entry.field_keys = value;

    // append gives a result that carries its error, update an optional error; both are brought to
    // one type for the checks below.
    const Error error = operation == u"append" ? CatalogueEditor::append(path, entry).error()
                                               : *CatalogueEditor::update(path, entry.url, entry);
    QCOMPARE(error.kind(), Error::Kind::InvalidInput);
    // The message has to name the key at fault, since an entry has many fields and the user must
    // know which to change.
    QVERIFY2(error.message().contains(u"«field_keys»"_s) && error.message().contains(said),
             qPrintable(error.message()));
    QCOMPARE(TestUtil::readFile(path), original);
}

void TestCatalogueEditor::unknownUrlRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    const QByteArray original = "[SITE1]\nurl=http://a.example/\n[BLOG]\nURL=http://b.example/\n"_ba;
    QVERIFY(TestUtil::writeFile(path, original));

    // One url differs in case, one stands in BLOG, which is no aggregator section, and the empty
    // one has no match because the aggregator section has a url.
    for (const QString &url : {u"http://A.example/"_s, u"http://b.example/"_s, QString()}) {
        const auto updateError = CatalogueEditor::update(path, url, fixtureEntry(url));
        QVERIFY(updateError
                && updateError->message().startsWith(u"В каталоге нет агрегатора с адресом «%1»"_s.arg(url)));
        const auto removeError = CatalogueEditor::remove(path, url);
        QVERIFY(removeError);
        QCOMPARE(removeError->message(), updateError->message());
    }
    QCOMPARE(TestUtil::readFile(path), original);
}

void TestCatalogueEditor::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("kind");

    // Nothing is put in place for this row, so the directory starts empty, and comparing listings
    // at the end also shows that append does not create a catalogue.
    QTest::newRow("missing file") << u"missing"_s;
    QTest::newRow("directory in place of the file") << u"directory"_s;
    QTest::newRow("directory refuses new files") << u"proc"_s;
}

// Tests run as root, so the refusals come from means that hold for root too.
void TestCatalogueEditor::failedWriteChangesNothing()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QString path = dir.filePath(u"Tarvelo.ini"_s);
    if (kind == u"directory") {
        QVERIFY(QDir(dir.path()).mkdir(u"Tarvelo.ini"_s));
    } else if (kind == u"proc") {
        // Readable, but nobody may create the temporary file of an atomic save beside it.
        path = u"/proc/self/status"_s;
        if (!QFileInfo(path).isFile())
            QSKIP("needs /proc");
    }
    // Taken after the row's own preparation, so that the directory made above counts as part of
    // the state to be kept. Hidden names are listed too, to catch a temporary file left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const TRSSAgregator entry = fixtureEntry(u"http://a.example/"_s);
    const Error::Kind expectedKind = kind == u"missing" ? Error::Kind::MissingFile : Error::Kind::WriteRefused;
    // QVERIFY and QCOMPARE return from the lambda alone: a failure is recorded and the test goes
    // on with the next operation. The first check has to stand before the error is read.
    const auto check = [&](const Status &error) {
        QVERIFY(error);
        QCOMPARE(error->message(), writeError(path));
        QCOMPARE(error->kind(), expectedKind);
    };
    check(CatalogueEditor::append(path, entry).error());
    // The status file has no section for this url, so update and remove would stop at the unknown
    // url and not reach the write that is tested here.
    if (kind != u"proc") {
        check(CatalogueEditor::update(path, entry.url, entry));
        check(CatalogueEditor::remove(path, entry.url));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestCatalogueEditor::removeManyAsOneByOne_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QStringList>("urls");

    // The url `b` belongs to SITE2 and SITE4; the one in BLOG does not count. CRLF line ends and a
    // note between sections let the byte comparison show whether their surroundings stay as they
    // were.
    const QByteArray five = "[BLOG]\r\nURL=b\r\n[SITE1]\r\nurl=a\r\n[SITE2]\r\nurl=b\r\n[SITE3]\r\nurl=c\r\n; note\r\n"
                            "[SITE4]\r\nurl=b\r\n[SITE5]\r\nurl=d\r\n"_ba;
    const auto fixture = [](const QString &name) {
        return TestUtil::readFile(TestUtil::dataPath(u"catalogue/"_s + name + u".ini"_s));
    };
    QTest::newRow("three of five") << five << QStringList{u"d"_s, u"b"_s, u"a"_s};
    QTest::newRow("one url") << five << QStringList{u"b"_s};
    // Places count the sections that make no entry too: BLOG is 0, SITE1 1, the empty SITE2 2,
    // PING1 3, SITE3 4, SITE4 5. Removing `c` and `a` therefore means places 5 and 1, and the `c`
    // in PING1 stays.
    QTest::newRow("sections that make no entry between, a key in capitals")
        << "[BLOG]\nURL=a\n[SITE1]\nurl=a\n[SITE2]\n[PING1]\nurl=c\n[SITE3]\nurl=b\n[SITE4]\nURL=c\n[SITE5]\nurl=d\n"_ba
        << QStringList{u"c"_s, u"a"_s};
    QTest::newRow("one url twice: its last two sections") << five << QStringList{u"b"_s, u"b"_s};
    // The first two requests for `b` use up SITE4 and SITE2, so the third finds nothing and the
    // whole call has to fail.
    QTest::newRow("a url more often than it is there") << five << QStringList{u"b"_s, u"a"_s, u"b"_s, u"b"_s};
    QTest::newRow("an unknown url among them") << five << QStringList{u"a"_s, u"zzz"_s, u"b"_s};
    // SITE3 has no keys and so no entry; the empty url has to mean SITE1, which has a key but no
    // url.
    QTest::newRow("empty url: a section with keys, not one without")
        << "[SITE1]\nfield_url=f\n[SITE2]\nurl=a\n[SITE3]\n"_ba << QStringList{QString(), u"a"_s};
    QTest::newRow("section names given twice") << fixture(u"duplicates-remove"_s) << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("windows-1251") << fixture(u"cp1251-update"_s)
                                  << QStringList{u"http://b.example/"_s, u"http://a.example/"_s};
}

// Removing several urls at once leaves the file, or the error, that removing them one after another in one
// edit would: the one-url path is the reference. What the removal reports lets a catalogue read before it
// become the catalogue read after it.
void TestCatalogueEditor::removeManyAsOneByOne()
{
    QFETCH(QByteArray, original);
    QFETCH(QStringList, urls);
    QVERIFY(!original.isEmpty());

    QTemporaryDir dir;
    const QString oneByOne = dir.filePath(u"one/Tarvelo.ini"_s);
    const QString atOnce = dir.filePath(u"many/Tarvelo.ini"_s);
    QVERIFY(QDir(dir.path()).mkpath(u"one"_s) && QDir(dir.path()).mkpath(u"many"_s));
    QVERIFY(TestUtil::writeFile(oneByOne, original));
    QVERIFY(TestUtil::writeFile(atOnce, original));

    Status expectedError;
    for (const QString &url : std::as_const(urls)) {
        // The loop stops at the first refusal, whose message is the one the call with all urls has
        // to give.
        if ((expectedError = CatalogueEditor::remove(oneByOne, url)))
            break;
    }
    // By the time of a refusal the reference file may already have lost sections. The call with
    // all urls has to change nothing in that case, so it is measured against the original.
    const QByteArray expected = expectedError ? original : TestUtil::readFile(oneByOne);

    CatalogueEditor::Removal removal;
    const Status error = CatalogueEditor::remove(atOnce, urls, &removal);
    QCOMPARE(error.has_value(), expectedError.has_value());
    if (error)
        QCOMPARE(error->message(), expectedError->message());
    QCOMPARE(TestUtil::readFile(atOnce), expected);
    if (error)
        return;

    QCOMPARE(removal.file.before, original);
    QCOMPARE(removal.file.after, expected);
    const IniFile before = IniFile::fromBytes(original);

    // A reader of the file that says where the sections stand gets the same file; a file changed since it
    // read it, a section added at the top, is looked through as ever.
    AgregatorList known;
    known.load(before);
    const std::optional<QList<qsizetype>> places = known.placesOf(urls);
    QVERIFY(places);
    // The places go together with the bytes they were read from, which lets the editor tell
    // whether they still fit the file.
    const CatalogueEditor::Found found{original, *places};
    // A section at the top moves all others down by one. In the five-section file `a` is at place
    // 1, where BLOG would stand afterwards, so using the old places would remove the wrong
    // section.
    const QByteArray added = "[SITE99]\nurl=zz\n"_ba;
    for (const bool changed : {false, true}) {
        const QString path = dir.filePath(changed ? u"changed.ini"_s : u"known.ini"_s);
        QVERIFY(TestUtil::writeFile(path, changed ? added + original : original));
        CatalogueEditor::Removal fromPlaces;
        QCOMPARE(CatalogueEditor::remove(path, urls, &fromPlaces, &found), std::nullopt);
        QCOMPARE(TestUtil::readFile(path), changed ? added + expected : expected);
        // In the changed file the sections stand one place further on, so their places cannot
        // equal those of the first removal.
        if (!changed)
            QCOMPARE(fromPlaces.sections, removal.sections);
    }
    // Places count only where each name is there once; the reader then reads the catalogue again.
    QCOMPARE(removal.sections.isEmpty(), before.repeatsSectionNames());
    if (removal.sections.isEmpty())
        return;
    AgregatorList followed;
    followed.load(before);
    // A list loaded before the edit drops the reported places and has to equal a fresh load of the
    // result, which spares its holder a second read.
    QVERIFY(followed.removeSections(removal.sections));
    AgregatorList reread;
    reread.load(IniFile::fromBytes(expected));
    QCOMPARE(followed.entries(), reread.entries());
}

QTEST_APPLESS_MAIN(TestCatalogueEditor)

#include "TestCatalogueEditor.moc"

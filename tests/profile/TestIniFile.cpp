/*
 * Checks how IniFile reads, changes and saves a settings file, mostly byte for byte. In-memory
 * tests pass bytes to fromBytes, change them with setValue and take them back from toBytes, often
 * to parse them a second time, since what was written must read back the same. Tests on disk save
 * with writeValues in a temporary folder, then look at the outcome through load or a plain read.
 * Several rules recur: the first section or key of a name wins, a change leaves other sections
 * reading as before, and text that is not valid UTF-8 is taken as Windows-1251. The class has no
 * fields, so each test builds the data it needs.
 */
#include "IniFile.h"

#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The expected message is built from the absolute path with the platform's separators.
// refusedWrite() compares the whole text, so a change of wording in the save code has to be made
// here as well.
QString writeError(const QString &path)
{
    return u"Unable to write to "_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data
// added, if there is one, to fill its rows. Renaming one of such a pair without the other leaves
// QFETCH with no data.
class TestIniFile final : public QObject
{
    Q_OBJECT

private slots:
    void readValue_data();
    void readValue();
    void sectionNames();
    void largeFileReadWhole();
    void sectionLines();
    void largeCrOnlyFile();
    void largeFileReadAsItsParts_data();
    void largeFileReadAsItsParts();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void lineBreakInValueStaysOneLine();
    void writeKeepsPromise_data();
    void writeKeepsPromise();
    void newSectionClaimsNoLinesOfTheOneBefore();
    void keyStartingWithBomFoundAgain();
    void emptyFileGetsSection();
    void saveCorpus_data();
    void saveCorpus();
    void writeValuesSetsAllKeys();
    void refusedWrite_data();
    void refusedWrite();
    void permissionsKept();
    void loadMissingFileFails();
    void onlyRegularFileIsRead_data();
    void onlyRegularFileIsRead();
};

// Each row is a whole file with one question put to it: the bytes, the section and key asked for,
// and the value that must come back.
void TestIniFile::readValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "[BLOG]\nURL=http://x/\n"_ba << u"BLOG"_s << u"URL"_s << u"http://x/"_s;
    QTest::newRow("section case") << "[blog]\nURL=x\n"_ba << u"BLOG"_s << u"URL"_s << u"x"_s;
    QTest::newRow("key case") << "[BLOG]\nUrl=x\n"_ba << u"BLOG"_s << u"uRL"_s << u"x"_s;
    QTest::newRow("blanks around key and value")
        << "[BLOG]\n \tURL \t= \t x y \t\n"_ba << u"BLOG"_s << u"URL"_s << u"x y"_s;
    QTest::newRow("blanks in header") << "[ BLOG ]\nURL=x\n"_ba << u"BLOG"_s << u"URL"_s << u"x"_s;
    // Blanks are trimmed before the quotes come off, and not again after: the text after = is
    // trimmed to the quoted part, then loses its quotes, and the blanks on both sides of x stay.
    QTest::newRow("quotes removed") << "[BLOG]\nURL= \" x \" \n"_ba << u"BLOG"_s << u"URL"_s << u" x "_s;
    QTest::newRow("one pair of quotes only") << "[BLOG]\nURL=\"\"x\"\"\n"_ba << u"BLOG"_s << u"URL"_s << u"\"x\""_s;
    // A quote is removed only together with its partner at the other end, so a single one is part
    // of the value.
    QTest::newRow("lone quote kept") << "[BLOG]\nURL=\"x\n"_ba << u"BLOG"_s << u"URL"_s << u"\"x"_s;
    QTest::newRow("equals in value") << "[BLOG]\nURL=a=b==c\n"_ba << u"BLOG"_s << u"URL"_s << u"a=b==c"_s;
    QTest::newRow("empty value") << "[BLOG]\nURL=\nTITLE=t\n"_ba << u"BLOG"_s << u"URL"_s << QString();
    QTest::newRow("missing key") << "[BLOG]\nURL=x\n"_ba << u"BLOG"_s << u"EMAIL"_s << QString();
    QTest::newRow("missing section") << "[BLOG]\nURL=x\n"_ba << u"SITE1"_s << u"URL"_s << QString();
    QTest::newRow("key of the next section")
        << "[BLOG]\nURL=x\n[SITE1]\nTITLE=t\n"_ba << u"BLOG"_s << u"TITLE"_s << QString();
    QTest::newRow("duplicate key: first wins") << "[BLOG]\nURL=1\nurl=2\n"_ba << u"BLOG"_s << u"URL"_s << u"1"_s;
    QTest::newRow("duplicate section: first wins")
        << "[BLOG]\nURL=1\n[SITE1]\nURL=s\n[Blog]\nURL=2\nTITLE=t\n"_ba << u"BLOG"_s << u"URL"_s << u"1"_s;
    // Sections of one name are not merged: TITLE stands only under the second header, so asking
    // for it finds nothing rather than falling back to that section.
    QTest::newRow("duplicate section: later one not read")
        << "[BLOG]\nURL=1\n[Blog]\nTITLE=t\n"_ba << u"BLOG"_s << u"TITLE"_s << QString();
    QTest::newRow("key before any section") << "URL=orphan\n[BLOG]\nTITLE=t\n"_ba << u"BLOG"_s << u"URL"_s << QString();
    QTest::newRow("header without ] starts no section")
        << "[BLOG]\nURL=a\n[SITE1\nTITLE=t\n"_ba << u"SITE1"_s << u"TITLE"_s << QString();
    // A line that opens with [ but never closes is no header, so BLOG goes on past it and TITLE=t
    // belongs to BLOG. The row before checks the other side, that no SITE1 came of it.
    QTest::newRow("keys after a header without ] stay in the section before")
        << "[BLOG]\nURL=a\n[SITE1\nTITLE=t\n"_ba << u"BLOG"_s << u"TITLE"_s << u"t"_s;
    QTest::newRow("comment is no key") << "[BLOG]\n;URL=x\n# TITLE=y\n"_ba << u"BLOG"_s << u"URL"_s << QString();
    // The _ba and _s literals carry their own length, so the NUL is part of the data here. A
    // reader that treated the bytes as a C string would return just "a".
    QTest::newRow("NUL inside value") << "[BLOG]\nURL=a\0b\nTITLE=t\n"_ba << u"BLOG"_s << u"URL"_s
                                      << QString(u"a\0b"_s);
    QTest::newRow("NUL line") << "[BLOG]\n\0\0\0\nTITLE=t\n"_ba << u"BLOG"_s << u"TITLE"_s << u"t"_s;
    QTest::newRow("CR-only line ends") << "[BLOG]\rURL=a\rTITLE=t"_ba << u"BLOG"_s << u"TITLE"_s << u"t"_s;
    QTest::newRow("CRLF line ends") << "[BLOG]\r\nURL=a\r\nTITLE=t\r\n"_ba << u"BLOG"_s << u"URL"_s << u"a"_s;
    QTest::newRow("UTF-8") << "[BLOG]\nTITLE=\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\n"_ba << u"BLOG"_s
                           << u"TITLE"_s << u"Привет"_s;
    // The mark has to be skipped before the first line is parsed; otherwise its three bytes would
    // stand in front of the [ and the BLOG header would not be recognised.
    QTest::newRow("BOM is not part of the name")
        << "\xef\xbb\xbf[BLOG]\nTITLE=\xd0\x9f\n"_ba << u"BLOG"_s << u"TITLE"_s << u"П"_s;
    QTest::newRow("Windows-1251") << "[BLOG]\nTITLE=\xcf\xf0\xe8\xe2\xe5\xf2\n"_ba << u"BLOG"_s << u"TITLE"_s
                                  << u"Привет"_s;
    // The encoding is chosen for the file as a whole. \xd0\xbf alone would be a valid UTF-8
    // letter, but \xff cannot occur in UTF-8, so the same two bytes are read as two Windows-1251
    // characters, "Рї".
    QTest::newRow("invalid UTF-8 read as Windows-1251")
        << "[BLOG]\nTITLE=\xd0\xbf \xff\n"_ba << u"BLOG"_s << u"TITLE"_s << u"Рї я"_s;
    // Names match without regard to case beyond ASCII too: the header is in capitals and is found
    // by its small letters, which a comparison of raw bytes would miss.
    QTest::newRow("Cyrillic section name, any case")
        << "[\xd0\x91\xd0\x9b\xd0\x9e\xd0\x93]\nX=1\n"_ba << u"блог"_s << u"x"_s << u"1"_s;
    QTest::newRow("value longer than 2047 characters") << "[BLOG]\nDSC=" + QByteArray(5000, 'a') + '\n'
                                                       << u"BLOG"_s << u"DSC"_s << QString(5000, u'a');
}

void TestIniFile::readValue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // A null QString equals an empty one here, so rows expecting QString() hold for a missing key
    // as well as for a key with nothing after the =.
    QCOMPARE(IniFile::fromBytes(bytes).value(section, key), expected);
}

void TestIniFile::sectionNames()
{
    const IniFile ini = IniFile::fromBytes(
        "key=before\n[SITE7]\nurl=a\n[BLOG]\n[broken\n[site7]\n  [ SITE2 ] ; note\n[Blog]\n[a]b]\n"_ba);
    // Names come in file order, each once and in its first spelling, so [site7] and [Blog] add
    // nothing. A name runs to the last ] of its line, which gives "a]b", and a note after the
    // bracket is ignored. The unclosed [broken is no section.
    QCOMPARE(ini.sectionNames(), (QStringList{u"SITE7"_s, u"BLOG"_s, u"SITE2"_s, u"a]b"_s}));
    QCOMPARE(ini.sectionNamesStartingWith("site"_L1), (QStringList{u"SITE7"_s, u"SITE2"_s}));

    // The prefix is matched on the name as read, in either encoding, and the match decoded.
    const QByteArray names = "[Blog2]\n[BLOG\xd1\x8f]\n[\xd0\x91log]\n[ blog ]\n[BL]\n"_ba;
    // The header that starts with a Cyrillic letter only looks like a match and is left out, and
    // [BL] is shorter than the prefix. Blanks inside the brackets are gone before the prefix is
    // tried, so [ blog ] counts.
    const QStringList utf8 = {u"Blog2"_s, u"BLOG\u044f"_s, u"blog"_s};
    QCOMPARE(IniFile::fromBytes(names).sectionNamesStartingWith("BLOG"_L1), utf8);
    // The added \xff turns the whole file to Windows-1251, so the bytes \xd1\x8f that were one
    // letter above now decode as two, U+0421 and U+040F. The match itself is on ASCII characters
    // and does not change.
    const QStringList cp1251 = {u"Blog2"_s, u"BLOG\u0421\u040f"_s, u"blog"_s, u"BLOG\u044f"_s};
    QCOMPARE(IniFile::fromBytes(names + "[BLOG\xff]\n\xdf=1\n"_ba).sectionNamesStartingWith("BLOG"_L1), cp1251);
}

void TestIniFile::sectionLines()
{
    const IniFile ini = IniFile::fromBytes("[SITE1]\nurl = \"http://a/?x=1\" \n; comment=no\nno equals sign\n"
                                           "=no key\n\nfield_url=\nURL=second\n[SITE2]\nurl=b\n[site1]\nurl=c\n"_ba);
    // Lines come back as key=value with the blanks round the = and one pair of quotes removed.
    // Comments, lines without = and lines with an empty key are dropped. A repeated key stays in
    // the list, though value() would answer with the first, and the second [site1] adds nothing.
    QCOMPARE(ini.sectionLines(u"site1"_s), (QStringList{u"url=http://a/?x=1"_s, u"field_url="_s, u"URL=second"_s}));
    QCOMPARE(ini.sectionLines(u"SITE2"_s), QStringList{u"url=b"_s});
    QCOMPARE(ini.sectionLines(u"SITE3"_s), QStringList());

    // Only space and tab are trimmed, in the file and in the names asked for alike.
    const IniFile blanks = IniFile::fromBytes("[\xc2\xa0"
                                              "a]\nk=1\n[a]\nk=2\n[b\v]\nk\v=3\n[ \tc\t ]\n k =4\n"_ba);
    // A no-break space or a vertical tab is part of the name. A general-purpose trim would remove
    // both and make the first two sections one, hiding k=2 or answering with the wrong value.
    QCOMPARE(blanks.sectionNames(), (QStringList{u"\u00A0a"_s, u"a"_s, u"b\v"_s, u"c"_s}));
    QCOMPARE(blanks.sectionLines(u"\u00A0a"_s), QStringList{u"k=1"_s});
    QCOMPARE(blanks.sectionLines(u"b\v"_s), QStringList{u"k\v=3"_s});
    QCOMPARE(blanks.value(u"b\v"_s, u"k\v"_s), u"3"_s);
    QCOMPARE(blanks.value(u"b"_s, u"k"_s), QString());
    QCOMPARE(blanks.value(u" c\t"_s, u"\tk "_s), u"4"_s);
}

// Lone CRs end lines too; looking for them must not rescan the rest of the file for every line.
void TestIniFile::largeCrOnlyFile()
{
    // Three lines to a section make 600000 lines without a single LF. A reader that searched for
    // an LF from each line start would run to the end of the file every time. Nothing here
    // measures time, so such a slowdown shows only in how long the test takes.
    constexpr int count = 200000;
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "[SITE" + QByteArray::number(i) + "]\rurl=http://a" + QByteArray::number(i) + "/\rfield_url=u\r";
    const IniFile ini = IniFile::fromBytes(bytes);
    const QStringList names = ini.sectionNames();
    QCOMPARE(names.size(), count);
    QCOMPARE(names.last(), u"SITE%1"_s.arg(count));
    QCOMPARE(ini.sectionLines(names.last()), (QStringList{u"url=http://a%1/"_s.arg(count), u"field_url=u"_s}));
    // A file that was not changed must come out as it went in, lone CRs included.
    QCOMPARE(ini.toBytes(), bytes);
}

void TestIniFile::valueRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << u"http://example.org/"_s;
    QTest::newRow("empty") << QString();
    // Written bare, these blanks would be trimmed on reading, and the value in the next row would
    // lose its own quotes. Both come back whole only if the writer protects them.
    QTest::newRow("leading and trailing blanks") << u" \tpadded\t "_s;
    QTest::newRow("enclosed in quotes") << u"\"quoted\""_s;
    QTest::newRow("single quote character") << u"\""_s;
    QTest::newRow("equals and semicolon") << u"a=b; c"_s;
    QTest::newRow("Cyrillic") << u"Путешествия"_s;
    QTest::newRow("beyond Windows-1251") << u"日本 ✈"_s;
}

void TestIniFile::valueRoundTrip()
{
    QFETCH(QString, value);

    // The three starts make the writer replace a value in an ASCII file, replace the only
    // non-ASCII bytes of a Windows-1251 file, and create both section and key from nothing.
    // Characters outside Windows-1251 must survive the second start too, so the encoding cannot
    // simply be kept.
    for (const QByteArray &start : {"[BLOG]\nDSC=old\n"_ba, "[BLOG]\nDSC=\xe1\xeb\xee\xe3\n"_ba, QByteArray()}) {
        IniFile ini = IniFile::fromBytes(start);
        ini.setValue(u"BLOG"_s, u"DSC"_s, value);
        QCOMPARE(IniFile::fromBytes(ini.toBytes()).value(u"BLOG"_s, u"DSC"_s), value);
    }
}

void TestIniFile::lineBreakInValueStaysOneLine()
{
    IniFile ini = IniFile::fromBytes("[BLOG]\nDSC=old\n"_ba);
    // Written as it stands, this value would put a [SITE9] header and a key of its own into the
    // file.
    ini.setValue(u"BLOG"_s, u"DSC"_s, u"a\n[SITE9]\r\nurl=x"_s);
    const IniFile reread = IniFile::fromBytes(ini.toBytes());
    QCOMPARE(reread.sectionNames(), QStringList{u"BLOG"_s});
    // Each CR and each LF becomes one space, so the CRLF after [SITE9] leaves two.
    QCOMPARE(reread.value(u"BLOG"_s, u"DSC"_s), u"a [SITE9]  url=x"_s);
}

void TestIniFile::writeKeepsPromise_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("new section at the end")
        << QByteArray::fromHex("5b415d0a783d310a") << u"B"_s << u"k"_s << u"v"_s << "[A]\nx=1\n[B]\nk=v\n"_ba;
    // "\xd0\xb0" is valid UTF-8: kept as Windows-1251 the file would read back as "а".
    QTest::newRow("Windows-1251 file whose only proof is on the written line")
        << QByteArray::fromHex("5b615d0a6b3dff0a") << u"a"_s << u"k"_s << u"Р°"_s
        << "\xef\xbb\xbf[a]\nk=\xd0\xa0\xc2\xb0\n"_ba;
    // The \xff under [b] outlasts the write and still proves the file to be Windows-1251, so the
    // value can be stored as \xd0\xb0 without being taken for a UTF-8 letter on the next read.
    QTest::newRow("Windows-1251 proof elsewhere stays Windows-1251")
        << "[a]\nk=\xff\n[b]\nn=\xff\n"_ba << u"a"_s << u"k"_s << u"Р°"_s << "[a]\nk=\xd0\xb0\n[b]\nn=\xff\n"_ba;
    // ASCII bytes are the same in both encodings, so losing the last Windows-1251 byte calls for
    // no conversion and no BOM.
    QTest::newRow("Windows-1251 file left with ASCII only")
        << "[a]\nk=\xff\n"_ba << u"a"_s << u"k"_s << u"x"_s << "[a]\nk=x\n"_ba;
    // U+FEFF is a mark only at the very start of the file. Here it follows the =, so it is
    // ordinary text and must neither be dropped nor change how the file is read.
    QTest::newRow("value starting with a BOM")
        << QByteArray::fromHex("5b615d0a") << u"a"_s << u"k"_s << u"\uFEFFx"_s << "[a]\nk=\xef\xbb\xbfx\n"_ba;
    // The new line goes right after the section's last key, not after the empty line that parts it
    // from [b]. It ends in LF like the line before it, while the lone CRs elsewhere stay as they
    // are.
    QTest::newRow("lone CRs, new line before an empty LF line")
        << QByteArray::fromHex("5b615d0d783d310a0a5b625d0d793d320d7a3d330d") << u"a"_s << u"k"_s << u"v"_s
        << "[a]\rx=1\nk=v\n\n[b]\ry=2\rz=3\r"_ba;
    // The literal is split after \xa0 because the a that follows is a hex digit and would be taken
    // into the escape.
    QTest::newRow("no-break space in a section name") << "[\xc2\xa0"
                                                         "a]\nk=1\n[a]\nk=2\n"_ba
                                                      << u"\u00A0a"_s << u"k"_s << u"3"_s
                                                      << "[\xc2\xa0"
                                                         "a]\nk=3\n[a]\nk=2\n"_ba;
    QTest::newRow("vertical tab after names")
        << "[b\v]\nk\v=1\n"_ba << u"b\v"_s << u"k\v"_s << u"2"_s << "[b\v]\nk\v=2\n"_ba;
}

// What is written reads back the same, in memory and after a reload; every other section reads as before;
// writing the same again changes nothing.
void TestIniFile::writeKeepsPromise()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    const IniFile before = IniFile::fromBytes(bytes);
    // The test needs a true copy: setValue must change only this object, as the sections of the
    // unchanged one are the measure further down.
    IniFile ini = before;
    ini.setValue(section, key, value);
    QCOMPARE(ini.toBytes(), expected);
    QCOMPARE(ini.value(section, key), value);
    const IniFile reread = IniFile::fromBytes(ini.toBytes());
    QCOMPARE(reread.value(section, key), value);
    for (const QString &name : before.sectionNames()) {
        // The written section is left out because its lines are meant to differ. The comparison
        // ignores case, as lookups do.
        if (QString::compare(name, section, Qt::CaseInsensitive) != 0)
            QCOMPARE(reread.sectionLines(name), before.sectionLines(name));
    }
    // The value must be recognised as already there; a second line for the key or another
    // conversion would show in the bytes.
    ini.setValue(section, key, value);
    QCOMPARE(ini.toBytes(), expected);
}

void TestIniFile::newSectionClaimsNoLinesOfTheOneBefore()
{
    IniFile ini = IniFile::fromBytes("[A]\nx=1\n"_ba);
    ini.setValue(u"B"_s, u"k"_s, u"v"_s);
    // Adding [B] must also set where [A] ends in memory. If A still reached to the end of the
    // file, it would claim k=v.
    QCOMPARE(ini.value(u"A"_s, u"k"_s), QString());
    ini.setValue(u"A"_s, u"y"_s, u"2"_s);
    // The line for A goes in front of the [B] header, so B moves down. Positions remembered from
    // before the insertion would be wrong from here on.
    QCOMPARE(ini.toBytes(), "[A]\nx=1\ny=2\n[B]\nk=v\n"_ba);
}

void TestIniFile::keyStartingWithBomFoundAgain()
{
    IniFile ini = IniFile::fromBytes("[a]\n"_ba);
    ini.setValue(u"a"_s, u"\uFEFFk"_s, u"1"_s);
    // The second call must find the line the first one wrote. A decoder given that line alone may
    // take its first three bytes for a BOM and drop them; the key would then read as "k", and a
    // second line would be added.
    ini.setValue(u"a"_s, u"\uFEFFk"_s, u"2"_s);
    QCOMPARE(ini.toBytes(), "[a]\n\xef\xbb\xbfk=2\n"_ba);
    QCOMPARE(ini.sectionLines(u"a"_s), QStringList{u"\uFEFFk=2"_s});
    QCOMPARE(ini.value(u"a"_s, u"k"_s), QString());
}

void TestIniFile::emptyFileGetsSection()
{
    IniFile ini = IniFile::fromBytes({});
    ini.setValue(u"BLOG"_s, u"URL"_s, u"u"_s);
    // The second key must join the section that the first call created. With no line end in the
    // file to follow, the platform's own is used.
    ini.setValue(u"BLOG"_s, u"TITLE"_s, u"t"_s);
#ifdef Q_OS_WIN
    QCOMPARE(ini.toBytes(), "[BLOG]\r\nURL=u\r\nTITLE=t\r\n"_ba);
#else
    QCOMPARE(ini.toBytes(), "[BLOG]\nURL=u\nTITLE=t\n"_ba);
#endif
}

void TestIniFile::saveCorpus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The encoding expected after the save, which may differ from the one the fixture had.
    QTest::addColumn<IniFile::Encoding>("encoding");

    QTest::newRow("crlf") << u"crlf"_s << u"EMAIL"_s << u"me@example.org"_s << IniFile::Encoding::Utf8;
    QTest::newRow("lf") << u"lf"_s << u"KEYS"_s << QString() << IniFile::Encoding::Utf8;
    QTest::newRow("utf8-bom") << u"utf8-bom"_s << u"DSC"_s << u"Новое описание"_s << IniFile::Encoding::Utf8WithBom;
    QTest::newRow("utf8") << u"utf8"_s << u"TITLE"_s << u"Дневник"_s << IniFile::Encoding::Utf8;
    QTest::newRow("cp1251") << u"cp1251"_s << u"TITLE"_s << u"Новый заголовок"_s << IniFile::Encoding::Windows1251;
    // The plane sign has no code in Windows-1251, so the whole file has to be converted to hold
    // it.
    QTest::newRow("cp1251-to-utf8") << u"cp1251-to-utf8"_s << u"TITLE"_s << u"Путешествия ✈"_s
                                    << IniFile::Encoding::Utf8;
    QTest::newRow("cp1251-table") << u"cp1251-table"_s << u"KEYS"_s << u"✈"_s << IniFile::Encoding::Utf8;
    QTest::newRow("comments") << u"comments"_s << u"EMAIL"_s << u"me@example.org"_s << IniFile::Encoding::Utf8;
    QTest::newRow("duplicates") << u"duplicates"_s << u"TITLE"_s << u"Changed"_s << IniFile::Encoding::Utf8;
    QTest::newRow("no-blog") << u"no-blog"_s << u"URL"_s << u"http://blog.example/"_s << IniFile::Encoding::Utf8;
    QTest::newRow("no-final-newline") << u"no-final-newline"_s << u"EMAIL"_s << u"me@example.org"_s
                                      << IniFile::Encoding::Utf8;
    QTest::newRow("mixed-eol") << u"mixed-eol"_s << u"KEYS"_s << u"a,b"_s << IniFile::Encoding::Utf8;
    QTest::newRow("cr-only") << u"cr-only"_s << u"TITLE"_s << u"New"_s << IniFile::Encoding::Utf8;
    QTest::newRow("stray-line") << u"stray-line"_s << u"EMAIL"_s << u"me@example.org"_s << IniFile::Encoding::Utf8;
    QTest::newRow("junk") << u"junk"_s << u"TITLE"_s << u"New"_s << IniFile::Encoding::Windows1251;
}

// Each fixture saved with one field changed must match its expected file byte for byte.
void TestIniFile::saveCorpus()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(IniFile::Encoding, encoding);

    const QByteArray original = TestUtil::readFile(TestUtil::dataPath(u"ini/"_s + name + u".ini"_s));
    const QByteArray expected = TestUtil::readFile(TestUtil::dataPath(u"ini/"_s + name + u".expected"_s));
    // A missing file reads as empty bytes, so this tells a fixture that was not found from a save
    // that went wrong.
    QVERIFY(!original.isEmpty());
    QVERIFY(!expected.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, original));

    // Parsing and writing back without a change is checked first, so that a mismatch further down
    // points at the change itself.
    QCOMPARE(IniFile::fromBytes(original).toBytes(), original);
    QCOMPARE(IniFile::writeValues(path, u"BLOG"_s, {{key, value}}), std::nullopt);
    QCOMPARE(TestUtil::readFile(path), expected);

    const Result<IniFile> saved = IniFile::load(path);
    QVERIFY(saved.ok());
    QCOMPARE(saved->encoding(), encoding);
    QCOMPARE(saved->value(u"BLOG"_s, key), value);
    // No temporary file left; the first write of the run kept the file as it was.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"Tarvelo.ini"_s, u"Tarvelo.ini.bak"_s}));
    // A backup is expected for every row although no new run is started between them: the first
    // write counts for each file, and each row has a folder, and so a file, of its own.
    QCOMPARE(TestUtil::readFile(path + u".bak"_s), original);
}

void TestIniFile::writeValuesSetsAllKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=old\n[SITE1]\nurl=a\n"_ba));

    QCOMPARE(
        IniFile::writeValues(path, u"BLOG"_s, {{u"URL"_s, u"new"_s}, {u"TITLE"_s, u"t"_s}, {u"EMAIL"_s, QString()}}),
        std::nullopt);
    // URL is replaced where it stood. The keys that were missing follow in the order of the list,
    // at the end of the section and before [SITE1]. An empty value is written as "EMAIL=" and does
    // not remove the key.
    QCOMPARE(TestUtil::readFile(path), "[BLOG]\nURL=new\nTITLE=t\nEMAIL=\n[SITE1]\nurl=a\n"_ba);
}

void TestIniFile::refusedWrite_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("missing file") << u"missing"_s;
    QTest::newRow("directory in place of the file") << u"directory"_s;
    QTest::newRow("parent is a file") << u"parentIsFile"_s;
    QTest::newRow("directory refuses new files") << u"proc"_s;
}

// Tests run as root, so the refusals come from means that hold for root too.
void TestIniFile::refusedWrite()
{
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(u"Tarvelo.ini"_s);
    if (kind == u"directory") {
        QVERIFY(QDir(dir.path()).mkdir(u"Tarvelo.ini"_s));
    } else if (kind == u"parentIsFile") {
        QVERIFY(TestUtil::writeFile(dir.filePath(u"parent"_s), "[BLOG]\nURL=x\n"_ba));
        path = dir.filePath(u"parent/Tarvelo.ini"_s);
    } else if (kind == u"proc") {
        // A readable file in a directory where nobody may create the temporary file of an atomic save.
        path = u"/proc/self/status"_s;
        if (!QFileInfo(path).isFile())
            QSKIP("needs /proc");
    }
    // Taken after the row's setup and before the write, so that whatever the refused write leaves
    // behind shows as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only one row creates this file. In the others both reads give empty bytes and the comparison
    // holds by itself.
    const QByteArray parentBytes = TestUtil::readFile(dir.filePath(u"parent"_s));

    const Status error = IniFile::writeValues(path, u"BLOG"_s, {{u"URL"_s, u"new"_s}});
    QVERIFY(error);
    // The message is the same for each cause, whether reading the old file or creating the new one
    // failed.
    QCOMPARE(error->message(), writeError(path));

    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(TestUtil::readFile(dir.filePath(u"parent"_s)), parentBytes);
    if (kind == u"directory")
        QVERIFY(QFileInfo(path).isDir());
}

void TestIniFile::permissionsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, "[BLOG]\nURL=old\n"_ba));
    // QFile::permissions() reports the rights of the current user next to those of the owner, so
    // both sets are named here for the equality below to hold.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, permissions));
    const QFileDevice::Permissions narrow
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

    // The save puts a new file in place of the old one, which would otherwise get default
    // permissions. The narrow set comes second to show that a file readable by its owner alone is
    // not opened up to others.
    for (const QFileDevice::Permissions p : {permissions, narrow}) {
        QVERIFY(QFile::setPermissions(path, p));
        QCOMPARE(IniFile::writeValues(path, u"BLOG"_s, {{u"URL"_s, u"new"_s}}), std::nullopt);
        QCOMPARE(QFile::permissions(path), p);
    }
    QCOMPARE(TestUtil::readFile(path), "[BLOG]\nURL=new\n"_ba);
}

void TestIniFile::loadMissingFileFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    const Result<IniFile> missing = IniFile::load(path);
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().message().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(missing.error().kind(), Error::Kind::MissingFile);

    // The same path now exists but is a directory. Callers can tell the two failures apart by
    // kind, which matters where a missing file is an ordinary case.
    QVERIFY(QDir(dir.path()).mkdir(u"Tarvelo.ini"_s));
    const Result<IniFile> directory = IniFile::load(path);
    QVERIFY(!directory.ok());
    QCOMPARE(directory.error().kind(), Error::Kind::NotRegularFile);
}

void TestIniFile::onlyRegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    // The word for the kind of entry that must appear in the Russian message.
    QTest::addColumn<QString>("named");
    QTest::newRow("fifo") << u"fifo"_s << u"именованный канал (FIFO)"_s;
    QTest::newRow("directory") << u"directory"_s << u"папка"_s;
    // The message has to speak of a device and not of a link, so the kind is that of the link's
    // target.
    QTest::newRow("device via symlink") << u"device"_s << u"устройство"_s;
}

// A FIFO used to block the load (and so start-up) for ever; a device would be read without end.
void TestIniFile::onlyRegularFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::makeSpecialFile(path, kind));

    const Result<IniFile> loaded = IniFile::load(path);
    QVERIFY(!loaded.ok());
    const QString message = loaded.error().message();
    QCOMPARE(loaded.error().kind(), Error::Kind::NotRegularFile);
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains(u"не обычный файл, а "_s + named), qPrintable(message));

    // A write reads first, so it is refused too and leaves the entry as it was.
    QVERIFY(IniFile::writeValues(path, u"BLOG"_s, {{u"URL"_s, u"x"_s}}));
    // Had the save gone through by renaming a new file over this path, a regular file would stand
    // here now.
    QVERIFY(!QFileInfo(path).isFile());
}

// A file of some megabytes is read in a way of its own: every byte arrives, the last included.
void TestIniFile::largeFileReadWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QByteArray bytes;
    for (int i = 1; bytes.size() < 9 * 1024 * 1024; ++i)
        bytes += "[SITE" + QByteArray::number(i) + "]\nurl=http://dir" + QByteArray::number(i) + ".example/add\n";
    // There is no line end after the last byte, so a read that stopped one byte short would give
    // "en" as the value.
    bytes += "[LAST]\nkey=end";
    QVERIFY(TestUtil::writeFile(path, bytes));
    const Result<IniFile> ini = IniFile::load(path);
    QVERIFY(ini);
    QCOMPARE(ini->source(), bytes);
    QCOMPARE(ini->value(u"LAST"_s, u"key"_s), u"end"_s);
}

void TestIniFile::largeFileReadAsItsParts_data()
{
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QByteArray>("eol");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<IniFile::Encoding>("encoding");
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray utf8 = "Заметки";
    const QByteArray cp1251 = "\xC7\xE0\xEC\xE5\xF2\xEA\xE8";
    QTest::newRow("UTF-8, CRLF") << QByteArray() << QByteArray("\r\n") << utf8 << IniFile::Encoding::Utf8;
    QTest::newRow("UTF-8, LF") << QByteArray() << QByteArray("\n") << utf8 << IniFile::Encoding::Utf8;
    QTest::newRow("UTF-8 with BOM") << bom << QByteArray("\r\n") << utf8 << IniFile::Encoding::Utf8WithBom;
    QTest::newRow("Windows-1251") << QByteArray() << QByteArray("\r\n") << cp1251 << IniFile::Encoding::Windows1251;
    // The BOM's bytes are then the first line's beginning.
    QTest::newRow("BOM before Windows-1251") << bom << QByteArray("\r\n") << cp1251 << IniFile::Encoding::Windows1251;
    // The row's CRs meet the LF and CRLF ends that every part has anyway, so a cut between pieces
    // can fall beside any of the three.
    QTest::newRow("lone CRs among LFs") << QByteArray() << QByteArray("\r") << utf8 << IniFile::Encoding::Utf8;
}

// A file large enough to be read in pieces at once reads as each of its parts reads on its own: every line
// where it was, each name's first section the one read, wherever the pieces meet.
void TestIniFile::largeFileReadAsItsParts()
{
    QFETCH(QByteArray, bom);
    QFETCH(QByteArray, eol);
    QFETCH(QByteArray, text);
    QFETCH(IniFile::Encoding, encoding);
    // One part holds three headers: a site of its own, a [DUP] found in every part, and the site
    // again in small letters, whose k=shadowed must never be read. Each part also carries the
    // row's text, so that it shows its encoding when parsed alone.
    const auto part = [&](int i) -> QByteArray {
        const QByteArray n = QByteArray::number(i);
        // Every ending but the row's own comes along too, and a last line of a part may end in a lone CR.
        return "[SITE" + n + "]" + eol + "url = \"http://dir" + n + ".example/\"" + eol + "title=" + text + n + "\n; "
            + text + "\r\n[DUP]" + eol + "k=" + n + eol + "[site" + n + "]\r" + "k=shadowed\r\n\r\n";
    };
    // A first line of its own: before Windows-1251 text the BOM would otherwise hide the first header.
    const QByteArray opening = bom + "; " + eol;
    QByteArray bytes = opening;
    int parts = 0;
    while (bytes.size() < 12 * 1024 * 1024)
        bytes += part(++parts);
    const IniFile ini = IniFile::fromBytes(bytes);
    QCOMPARE(ini.encoding(), encoding);
    QCOMPARE(ini.toBytes(), bytes);
    // Every header counts here, repeats included, three to a part. sectionNames() further down
    // lists each name only once.
    QCOMPARE(ini.sectionCount(), qsizetype(parts) * 3);
    // Each part has a [DUP] with its own number. Pieces read at the same time may finish in any
    // order, yet the one from the first part must win.
    QCOMPARE(ini.value(u"DUP"_s, u"k"_s), u"1"_s);
    QStringList names;
    for (int i = 1; i <= parts; ++i) {
        // The opening, with its BOM if the row has one, belongs to the first part only. The later
        // parts have no BOM, which is why the encoding is compared for the first alone.
        const IniFile one = IniFile::fromBytes(i == 1 ? opening + part(i) : part(i));
        if (i == 1)
            QCOMPARE(one.encoding(), encoding);
        const QString site = u"SITE%1"_s.arg(i);
        if (ini.sectionLines(site) != one.sectionLines(site))
            QFAIL(qPrintable(u"%1 reads as %2"_s.arg(site, ini.sectionLines(site).join(u'|'))));
        names << site;
        // DUP first appears in part 1, so its place is right after SITE1 and nowhere else.
        if (i == 1)
            names << u"DUP"_s;
    }
    QCOMPARE(ini.sectionNames(), names);
    // A change keeps the encoding the whole file showed.
    IniFile changed = ini;
    // This letter exists in Windows-1251 too, and the other parts keep their text, so no row has a
    // reason to change encoding.
    changed.setValue(u"SITE%1"_s.arg(parts), u"title"_s, u"Ж"_s);
    QCOMPARE(changed.encoding(), encoding);
}

// The class is declared in a .cpp, so the code behind Q_OBJECT comes from the .moc included last,
// which must stay below the class. No application object is created for these tests.
QTEST_APPLESS_MAIN(TestIniFile)

#include "TestIniFile.moc"

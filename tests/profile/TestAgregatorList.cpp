/*
 * Checks how the bytes of a catalogue become a list of aggregator entries, and how that list is
 * searched, cut down and shown. The loading tests send literal bytes through IniFile::fromBytes
 * into AgregatorList::load, then compare the urls or whole entries with values written out by
 * hand. The rule that decides which section names count is tested apart from loading, on names
 * alone. The tests share no state. Places, the positions used for removing sections, belong to the
 * file a list was loaded from and are passed to the file and the list alike.
 */
#include "AgregatorList.h"
#include "AgregatorSection.h"
#include "IniFile.h"
#include "PlainText.h"
#include "catalogue/AgregatorListModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs the private slots as tests. A slot named after a test with `_data` added is called
// before it to fill a table, and the test then runs once per row, with QFETCH reading the columns
// by name.
class TestAgregatorList final : public QObject
{
    Q_OBJECT

private slots:
    void sectionNumber_data();
    void sectionNumber();
    void loadsSectionsInFileOrder();
    void largeCatalogueReadAsInOnePass();
    void fieldsMatchKeysWithoutCaseFirstLineWins();
    void sectionWithoutKeysMakesNoEntry();
    void valuesDecodedForEachEntry();
    void keyOutsideAsciiFoldsToFieldName();
    void onlyBlogSectionGivesEmptyList();
    void missingUrlGivesEmptyRow();
    void lookupTakesLastEntryWithEqualUrl();
    void lookupComparesUrlExactly();
    void nameReadWhenThere();
    void modelShowsNameElseUrl();
};

// -1 marks a name without a usable number, but it is also what `SITE-1` parses to, so the number
// alone does not tell the two apart. Neither is above zero, which is what decides whether the
// section counts.
void TestAgregatorList::sectionNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");

    QTest::newRow("SITE1") << u"SITE1"_s << 1;
    // Different names can share a number: `SITE01` and `SITE1` both give 1.
    QTest::newRow("leading zero") << u"SITE01"_s << 1;
    QTest::newRow("plus sign") << u"SITE+3"_s << 3;
    QTest::newRow("dollar hex") << u"SITE$A"_s << 10;
    QTest::newRow("x hex") << u"SITEx1f"_s << 31;
    QTest::newRow("X hex") << u"SITEX10"_s << 16;
    QTest::newRow("0x hex") << u"SITE0x10"_s << 16;
    QTest::newRow("0X hex") << u"SITE0XfF"_s << 255;
    QTest::newRow("leading blanks") << u"SITE  7"_s << 7;
    // The largest signed 32-bit value is still accepted. One more, in the row "just over 32 bits",
    // has to give -1 rather than wrap round.
    QTest::newRow("largest") << u"SITE2147483647"_s << 2147483647;
    QTest::newRow("SITE alone") << u"SITE"_s << -1;
    // Zero is parsed as a number, yet the section is no aggregator section, since the test asks
    // for a number above zero.
    QTest::newRow("zero") << u"SITE0"_s << 0;
    QTest::newRow("minus one") << u"SITE-1"_s << -1;
    QTest::newRow("minus two") << u"SITE-2"_s << -2;
    QTest::newRow("letters") << u"SITExx"_s << -1;
    QTest::newRow("trailing letter") << u"SITE1a"_s << -1;
    QTest::newRow("trailing blank") << u"SITE1 "_s << -1;
    QTest::newRow("too large") << u"SITE9999999999"_s << -1;
    QTest::newRow("just over 32 bits") << u"SITE2147483648"_s << -1;
    QTest::newRow("hex prefix without digits") << u"SITE0x"_s << -1;
    QTest::newRow("sign alone") << u"SITE+"_s << -1;
    QTest::newRow("small letters") << u"site1"_s << -1;
    QTest::newRow("mixed case") << u"Site1"_s << -1;
    QTest::newRow("prefix not at start") << u" SITE1"_s << -1;
    QTest::newRow("tab is no blank") << u"SITE\t1"_s << -1;
    QTest::newRow("non-ASCII digit") << u"SITE١"_s << -1;
}

void TestAgregatorList::sectionNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(AgregatorSection::number(name), number);
    QCOMPARE(AgregatorSection::isAgregatorSection(name), number > 0);
}

void TestAgregatorList::loadsSectionsInFileOrder()
{
    AgregatorList list;
    // The entries come out as 7, 2, 10: the order of the file, not of the numbers. The other
    // sections drop out by name: BLOG lacks the prefix, `site3` is in small letters, `xx` is no
    // number and 0 is not above zero.
    list.load(IniFile::fromBytes("[SITE7]\nurl=seven\n[BLOG]\nURL=x\n[site3]\nurl=small\n[SITE2]\nurl=two\n"
                                 "[SITExx]\nurl=template\n[SITE0]\nurl=zero\n[SITE$A]\nurl=ten\n"));
    QCOMPARE(list.urls(), QStringList({u"seven"_s, u"two"_s, u"ten"_s}));
}

// A catalogue large enough to be read in pieces at once: sections that make no entry (another name, a name
// given twice, no keys) anywhere among them, each entry its own fields and its section's place.
void TestAgregatorList::largeCatalogueReadAsInOnePass()
{
    constexpr int Sections = 100000;
    QByteArray bytes;
    QStringList urls;
    QList<qsizetype> places;
    qsizetype read = 0;
    // `read` is the place the next section will get. Section 1 makes an entry at place 0, 2 has no
    // keys but takes place 1, 3 is a repeated name and takes none, 4 makes an entry at place 2, 5
    // is a BLOG section at place 3, and 6 makes an entry at place 4.
    for (int i = 1; i <= Sections; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i % 7 == 3) {
            // Section names are matched without case here, so this repeats the `[SITE1]` written
            // in the first round and is left out of the read altogether.
            bytes += "[site1]\nurl=shadowed\n";
        } else if (i % 11 == 5) {
            bytes += "[BLOG" + n + "]\nurl=profile\n";
        } else if (i % 13 == 2) {
            bytes += "[SITE" + n + "]\n; nothing\n";
        } else {
            // The description follows from the number in the url, so an entry that got a
            // neighbour's field shows up in the check below.
            bytes += "[SITE" + n + "]\nURL=u" + n + "\nfield_dsc=d" + QByteArray::number(i % 3) + "\n";
            urls << u"u"_s + QString::number(i);
            places << read;
        }
        read += i % 7 != 3;
    }
    AgregatorList list;
    const IniFile ini = IniFile::fromBytes(bytes);
    list.load(ini);
    QCOMPARE(list.urls(), urls);
    for (const TRSSAgregator &entry : list.entries())
        QCOMPARE(entry.field_dsc, u"d"_s + QString::number(entry.url.mid(1).toInt() % 3));
    // The places are the sections' among those read: removing them leaves what a read of the rest gives.
    QStringList removed;
    QList<qsizetype> removedPlaces;
    // Every 25th entry goes, in file order, which is also the ascending order in which placesOf
    // gives its answer.
    for (qsizetype i = 0; i < urls.size(); i += 25) {
        removed << urls.at(i);
        removedPlaces << places.at(i);
    }
    const std::optional<QList<qsizetype>> found = list.placesOf(removed);
    QVERIFY(found);
    QCOMPARE(*found, removedPlaces);
    // The copy leaves `ini` as it was. The same places are then removed from the file and from the
    // list, and both ways have to end in equal entries.
    IniFile rest = ini;
    QVERIFY(rest.removeSectionsAt(*found));
    QVERIFY(list.removeSections(*found));
    AgregatorList reread;
    reread.load(rest);
    QCOMPARE(list.entries(), reread.entries());
}

void TestAgregatorList::fieldsMatchKeysWithoutCaseFirstLineWins()
{
    // `field_url` stands twice, first as `Field_Url`, so `siteurl` is kept and `second` dropped.
    // The quotes around the delimiter are taken off, which is how its trailing blank survives.
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\n"
                                 "URL=http://a.example/add?x=1\n"
                                 "Field_Url=siteurl\n"
                                 "field_rss_url=rss\n"
                                 "field_rss_name=title\n"
                                 "FIELD_DSC=description\n"
                                 "field_keys=tags\n"
                                 "field_email=email\n"
                                 "key_delimiter=\", \"\n"
                                 "field_url=second\n"
                                 "unknown=ignored\n"));
    QCOMPARE(list.size(), 1);
    // The values are positional, in the order the members are declared; moving a member would
    // shift them. Members not given here stay empty, so the comparison also proves that nothing
    // was read into them.
    const TRSSAgregator expected{u"http://a.example/add?x=1"_s,
                                 u"siteurl"_s,
                                 u"rss"_s,
                                 u"title"_s,
                                 u"description"_s,
                                 u"tags"_s,
                                 u"email"_s,
                                 u", "_s};
    QCOMPARE(list.entries().first(), expected);
}

void TestAgregatorList::sectionWithoutKeysMakesNoEntry()
{
    // A comment is no key, so the second section is as empty as the first. Any known key is enough
    // for an entry, even without a url.
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\n[SITE2]\n; only a comment\n[SITE3]\nfield_url=u\n"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.entries().first().field_url, u"u"_s);
}

// Equal values in a row share one decoding; each entry still reads its own, in the file's encoding.
void TestAgregatorList::valuesDecodedForEachEntry()
{
    AgregatorList list;
    // The bytes ee ef e8 f1 are not valid UTF-8 and read as Windows-1251 give `опис`; ff gives
    // `я`. The third section breaks the run of equal values, so the fourth must not take over its
    // text. The last section repeats a name and adds no entry.
    list.load(
        IniFile::fromBytes("[SITE1]\nurl=a\nfield_dsc=\xee\xef\xe8\xf1\n[SITE2]\nurl=b\nfield_dsc=\xee\xef\xe8\xf1\n"
                           "[SITE3]\nurl=c\nfield_dsc=x\xff\n[SITE4]\nurl=d\nfield_dsc=\xee\xef\xe8\xf1\n"
                           "[SITE1]\nurl=repeated\n"_ba));
    QCOMPARE(list.urls(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    QStringList dsc;
    for (const TRSSAgregator &entry : list.entries())
        dsc.append(entry.field_dsc);
    QCOMPARE(dsc, (QStringList{u"опис"_s, u"опис"_s, u"xя"_s, u"опис"_s}));
}

// Key names are compared as bytes, but one with other than ASCII letters may still fold to a field's name
// (the Kelvin sign folds to "k").
void TestAgregatorList::keyOutsideAsciiFoldsToFieldName()
{
    AgregatorList list;
    // The literal is split after `\xaa` because the `E` that follows is a hexadecimal digit and
    // would be taken into the escape.
    list.load(IniFile::fromBytes("[SITE1]\nurl=a\nFIELD_\xe2\x84\xaa"
                                 "EYS=tags\nfield_keys=second\n"_ba));
    QCOMPARE(list.entries().first().field_keys, u"tags"_s);
}

void TestAgregatorList::onlyBlogSectionGivesEmptyList()
{
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\nurl=old\n"));
    // A load replaces what the list held: the entry from the first file must not outlast the
    // second.
    list.load(IniFile::fromBytes("[BLOG]\nURL=http://blog.example/\n"));
    QCOMPARE(list.size(), 0);
}

void TestAgregatorList::missingUrlGivesEmptyRow()
{
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\nfield_url=siteurl\n"));
    // The entry keeps its row with an empty url, so rows and entries stay in step and an empty url
    // can be looked up.
    QCOMPARE(list.urls(), QStringList({QString()}));
    QVERIFY(list.findLastByUrl(QString()).has_value());
}

void TestAgregatorList::lookupTakesLastEntryWithEqualUrl()
{
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\nurl=same\nfield_url=first\n"
                                 "[SITE2]\nurl=other\nfield_url=middle\n"
                                 "[SITE3]\nurl=same\nfield_url=last\n"));
    QCOMPARE(list.urls(), QStringList({u"same"_s, u"other"_s, u"same"_s}));
    QCOMPARE(list.findLastByUrl(u"same"_s)->field_url, u"last"_s);
    QCOMPARE(list.findLastByUrl(u"other"_s)->field_url, u"middle"_s);
    // The places of sections to remove: each url its last section not taken yet, among the sections read.
    QCOMPARE(list.placesOf({u"same"_s}), QList<qsizetype>{2});
    // The first `same` takes place 2, `other` takes 1 and the second `same` takes 0; the answer
    // comes sorted, not in the order asked.
    QCOMPARE(list.placesOf({u"same"_s, u"other"_s, u"same"_s}), (QList<qsizetype>{0, 1, 2}));
    // One request too many voids the whole answer instead of giving the places that were found.
    QCOMPARE(list.placesOf({u"same"_s, u"same"_s, u"same"_s}), std::nullopt);
    QCOMPARE(list.placesOf({u"none"_s}), std::nullopt);
    // A list made from entries was not read from a file, so it has no places to give.
    QCOMPARE(AgregatorList(list.entries()).placesOf({u"same"_s}), std::nullopt);
}

void TestAgregatorList::lookupComparesUrlExactly()
{
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\nurl=http://A.example/\n"));
    // Neither the case of the host nor a missing final slash is evened out, though both addresses
    // might lead to the same page.
    QVERIFY(!list.findLastByUrl(u"http://a.example/"_s));
    QVERIFY(!list.findLastByUrl(u"http://A.example"_s));
    QVERIFY(list.findLastByUrl(u"http://A.example/"_s));
}

void TestAgregatorList::nameReadWhenThere()
{
    AgregatorList list;
    list.load(IniFile::fromBytes("[SITE1]\n"
                                 "url=http://named.example/add\n"
                                 "NAME=Каталог блогов\n"
                                 "[SITE2]\n"
                                 "url=http://old.example/add\n"
                                 "field_url=u\n"));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.entries().at(0).name, u"Каталог блогов"_s);
    // A section written before names existed reads as it always did.
    const TRSSAgregator old{u"http://old.example/add"_s, u"u"_s, {}, {}, {}, {}, {}, {}};
    QCOMPARE(list.entries().at(1), old);
    QVERIFY(list.entries().at(1).name.isEmpty());
}

void TestAgregatorList::modelShowsNameElseUrl()
{
    TRSSAgregator named{u"http://named.example/add"_s};
    named.name = u"Каталог <i>блогов</i>"_s;
    const TRSSAgregator unnamed{u"http://old.example/add"_s};
    AgregatorListModel model;
    model.setEntries({named, unnamed});
    QCOMPARE(model.rowCount(), 2);
    // The display text is the raw name, markup included; escaping is left to whatever shows it.
    QCOMPARE(model.index(0).data().toString(), u"Каталог <i>блогов</i>"_s);
    // The tooltip is shown as rich text, so it is the address escaped.
    QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), PlainText::toolTip(u"http://named.example/add"_s));
    QCOMPARE(model.index(0).data(AgregatorListModel::UrlRole).toString(), u"http://named.example/add"_s);
    QCOMPARE(model.url(0), u"http://named.example/add"_s);
    QCOMPARE(model.lastRowOf(u"http://named.example/add"_s), 0);
    // Without a name the url is shown instead, while UrlRole gives the url for both rows.
    QCOMPARE(model.index(1).data().toString(), u"http://old.example/add"_s);
    QCOMPARE(model.index(1).data(AgregatorListModel::UrlRole).toString(), u"http://old.example/add"_s);
}

QTEST_APPLESS_MAIN(TestAgregatorList)
#include "TestAgregatorList.moc"

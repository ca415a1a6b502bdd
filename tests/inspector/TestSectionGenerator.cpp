/*
 * Checks the text of a generated catalogue section and that the catalogue reads it back unchanged.
 * One group compares lines() and text() with exact expected output: key order, optional keys and
 * quoting. The other passes the output through IniFile into an AgregatorList and compares the
 * entries with the fields it started from. The generated header is a placeholder, so the loading
 * test puts a numbered one in its place first, and a last test checks that the placeholder itself
 * yields no entry.
 */
#include "AgregatorList.h"
#include "IniFile.h"
#include "SectionGenerator.h"
#include "TRSSAgregator.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSectionGenerator final : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void textHoldsOneLinePerKey();
    void numberedSectionLoadsAsCatalogueEntry_data();
    void numberedSectionLoadsAsCatalogueEntry();
    void placeholderSectionDoesNotLoad();

private:
    static TRSSAgregator sample();
};

TRSSAgregator TestSectionGenerator::sample()
{
    // The values are given by position and all differ, so two keys swapped in the output cannot go
    // unnoticed. The category and listing page are left empty, and rows that need them set them by
    // name.
    return {u"http://127.0.0.1/add"_s, u"siteurl"_s, u"rss"_s,   u"title"_s,
            u"description"_s,          u"tags"_s,    u"email"_s, u";"_s};
}

void TestSectionGenerator::lines_data()
{
    QTest::addColumn<TRSSAgregator>("fields");
    QTest::addColumn<QStringList>("expected");

    // Only the delimiter is set. The field keys still appear with nothing after the equals sign,
    // while the category and listing keys are left out altogether when empty.
    TRSSAgregator startUp;
    startUp.key_delimiter = u","_s;
    QTest::newRow("inputs as after start-up")
        << startUp
        << QStringList{u"[SITExx]"_s,   u"url="_s,        u"field_url="_s,   u"field_rss_url="_s, u"field_rss_name="_s,
                       u"field_dsc="_s, u"field_keys="_s, u"field_email="_s, u"key_delimiter=,"_s};

    QTest::newRow("each field to its own key")
        << sample() << QStringList{u"[SITExx]"_s,          u"url=http://127.0.0.1/add"_s, u"field_url=siteurl"_s,
                                   u"field_rss_url=rss"_s, u"field_rss_name=title"_s,     u"field_dsc=description"_s,
                                   u"field_keys=tags"_s,   u"field_email=email"_s,        u"key_delimiter=;"_s};

    // The listing key comes last, after the delimiter. The braces and the equals sign inside the
    // address are written as they stand, without quotes.
    TRSSAgregator listed = sample();
    listed.listing_url = u"https://d.example/search?q={url}"_s;
    QTest::newRow("listing page after the fields") << listed
                                                   << QStringList{u"[SITExx]"_s,
                                                                  u"url=http://127.0.0.1/add"_s,
                                                                  u"field_url=siteurl"_s,
                                                                  u"field_rss_url=rss"_s,
                                                                  u"field_rss_name=title"_s,
                                                                  u"field_dsc=description"_s,
                                                                  u"field_keys=tags"_s,
                                                                  u"field_email=email"_s,
                                                                  u"key_delimiter=;"_s,
                                                                  u"listing_url=https://d.example/search?q={url}"_s};

    // The category key goes between the e-mail and the delimiter, not at the end like the listing
    // page. Its leading blank also calls for quotes.
    TRSSAgregator withCategory = sample();
    withCategory.field_category = u" rubric"_s;
    QTest::newRow("category field after the e-mail one")
        << withCategory
        << QStringList{u"[SITExx]"_s,          u"url=http://127.0.0.1/add"_s, u"field_url=siteurl"_s,
                       u"field_rss_url=rss"_s, u"field_rss_name=title"_s,     u"field_dsc=description"_s,
                       u"field_keys=tags"_s,   u"field_email=email"_s,        u"field_category=\" rubric\""_s,
                       u"key_delimiter=;"_s};

    // Quotes are added where a value begins or ends with a blank or tab, or is itself enclosed in
    // quotes. So "tags " gains a pair, and a value already in quotes gets a second pair around the
    // first. An equals sign inside a value, as in a=b, needs none.
    const TRSSAgregator raw{u" http://127.0.0.1/a?b=c "_s,
                            u"  site url"_s,
                            u"\"rss\""_s,
                            u"a=b"_s,
                            u"описание"_s,
                            u"tags "_s,
                            u"\t"_s,
                            u", "_s};
    QTest::newRow("values that reading would change in quotes") << raw
                                                                << QStringList{u"[SITExx]"_s,
                                                                               u"url=\" http://127.0.0.1/a?b=c \""_s,
                                                                               u"field_url=\"  site url\""_s,
                                                                               u"field_rss_url=\"\"rss\"\""_s,
                                                                               u"field_rss_name=a=b"_s,
                                                                               u"field_dsc=описание"_s,
                                                                               u"field_keys=\"tags \""_s,
                                                                               u"field_email=\"\t\""_s,
                                                                               u"key_delimiter=\", \""_s};

    // None of these may gain quotes. A quote at one end only, a lone quote character, single
    // quotes and square brackets do not count as an enclosing pair, and blanks inside a value are
    // left alone.
    const TRSSAgregator inner{u"a \"b\" c"_s, u"\"open"_s, u"close\""_s, u"\""_s,
                              u"in ner"_s,    u"'q'"_s,    u"[x]"_s,     u";"_s};
    QTest::newRow("inner quotes and blanks kept as typed")
        << inner
        << QStringList{u"[SITExx]"_s,          u"url=a \"b\" c"_s,    u"field_url=\"open"_s, u"field_rss_url=close\""_s,
                       u"field_rss_name=\""_s, u"field_dsc=in ner"_s, u"field_keys='q'"_s,   u"field_email=[x]"_s,
                       u"key_delimiter=;"_s};
}

void TestSectionGenerator::lines()
{
    QFETCH(TRSSAgregator, fields);
    QFETCH(QStringList, expected);

    QCOMPARE(SectionGenerator::lines(fields), expected);
}

void TestSectionGenerator::textHoldsOneLinePerKey()
{
    // Lines are joined by a bare newline with none after the last, so a caller that appends more
    // text has to add its own.
    QCOMPARE(SectionGenerator::text(sample()),
             u"[SITExx]\n"
             u"url=http://127.0.0.1/add\n"
             u"field_url=siteurl\n"
             u"field_rss_url=rss\n"
             u"field_rss_name=title\n"
             u"field_dsc=description\n"
             u"field_keys=tags\n"
             u"field_email=email\n"
             u"key_delimiter=;"_s);
}

void TestSectionGenerator::numberedSectionLoadsAsCatalogueEntry_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<TRSSAgregator>("fields");

    TRSSAgregator cyrillic = sample();
    cyrillic.field_dsc = u"описание"_s;
    QTest::newRow("SITE1") << u"[SITE1]"_s << cyrillic;
    QTest::newRow("SITE42") << u"[SITE42]"_s << cyrillic;

    // These values survive only if the writer and the reader agree on quotes: " tags" is written
    // inside a pair, and reading must take off that pair but keep the blank.
    TRSSAgregator blanks = sample();
    blanks.key_delimiter = u", "_s;
    blanks.field_keys = u" tags"_s;
    blanks.field_email = u"\t"_s;
    QTest::newRow("delimiter and names with outer blanks") << u"[SITE2]"_s << blanks;

    // Reading may strip just one pair. The two-character value "" is written as four quote
    // characters and has to come back as two, while a "b" ends in a quote without starting with
    // one and is written as it is.
    TRSSAgregator quotes = sample();
    quotes.field_url = u"\"siteurl\""_s;
    quotes.field_rss_url = u"\"\""_s;
    quotes.field_rss_name = u"a \"b\""_s;
    quotes.field_dsc = u"\" d \""_s;
    QTest::newRow("enclosing and inner quotes") << u"[SITE3]"_s << quotes;

    TRSSAgregator category = sample();
    category.field_category = u"рубрика"_s;
    QTest::newRow("category field") << u"[SITE4]"_s << category;
}

void TestSectionGenerator::numberedSectionLoadsAsCatalogueEntry()
{
    QFETCH(QString, header);
    QFETCH(TRSSAgregator, fields);

    QStringList section = SectionGenerator::lines(fields);
    // The first line is the header, which lines() always puts there in the rows above. The fields
    // are left untouched, so the comparison below still covers everything the generator wrote.
    section.first() = header;
    // The section follows a [BLOG] one and uses CRLF line ends, unlike text(), so the reader must
    // cope with both and must not take the carriage return into a value.
    const QString file = u"[BLOG]\r\nURL=http://127.0.0.1/blog\r\n"_s + section.join(u"\r\n"_s) + u"\r\n"_s;

    AgregatorList catalogue;
    catalogue.load(IniFile::fromBytes(file.toUtf8()));
    // Comparing the whole list also proves that the [BLOG] section adds no entry of its own.
    QCOMPARE(catalogue.entries(), QList<TRSSAgregator>{fields});
}

void TestSectionGenerator::placeholderSectionDoesNotLoad()
{
    // Generated text pasted without replacing the xx in its header must be passed over, even
    // though its fields are filled in.
    const QString file = SectionGenerator::text(sample()) + u'\n';

    AgregatorList catalogue;
    catalogue.load(IniFile::fromBytes(file.toUtf8()));
    QVERIFY(catalogue.entries().isEmpty());
}

// Nothing here needs an event loop or an application object, so the main function without one is
// enough.
QTEST_APPLESS_MAIN(TestSectionGenerator)
#include "TestSectionGenerator.moc"

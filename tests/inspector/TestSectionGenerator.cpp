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
    return {u"http://127.0.0.1/add"_s, u"siteurl"_s, u"rss"_s,   u"title"_s,
            u"description"_s,          u"tags"_s,    u"email"_s, u";"_s};
}

void TestSectionGenerator::lines_data()
{
    QTest::addColumn<TRSSAgregator>("fields");
    QTest::addColumn<QStringList>("expected");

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

    const TRSSAgregator raw{u" http://127.0.0.1/a?b=c "_s,
                            u"  site url"_s,
                            u"\"rss\""_s,
                            u"a=b"_s,
                            u"описание"_s,
                            u"tags "_s,
                            u"\t"_s,
                            u" "_s};
    QTest::newRow("values kept as typed") << raw << QStringList{u"[SITExx]"_s,
                                                                u"url= http://127.0.0.1/a?b=c "_s,
                                                                u"field_url=  site url"_s,
                                                                u"field_rss_url=\"rss\""_s,
                                                                u"field_rss_name=a=b"_s,
                                                                u"field_dsc=описание"_s,
                                                                u"field_keys=tags "_s,
                                                                u"field_email=\t"_s,
                                                                u"key_delimiter= "_s};
}

void TestSectionGenerator::lines()
{
    QFETCH(TRSSAgregator, fields);
    QFETCH(QStringList, expected);

    QCOMPARE(SectionGenerator::lines(fields), expected);
}

void TestSectionGenerator::textHoldsOneLinePerKey()
{
    const QString text = SectionGenerator::text(sample());
    QCOMPARE(text.split(u'\n'), SectionGenerator::lines(sample()));
    QVERIFY(!text.endsWith(u'\n'));
}

void TestSectionGenerator::numberedSectionLoadsAsCatalogueEntry_data()
{
    QTest::addColumn<QString>("header");

    QTest::newRow("SITE1") << u"[SITE1]"_s;
    QTest::newRow("SITE42") << u"[SITE42]"_s;
}

void TestSectionGenerator::numberedSectionLoadsAsCatalogueEntry()
{
    QFETCH(QString, header);
    TRSSAgregator fields = sample();
    fields.field_dsc = u"описание"_s;

    QStringList section = SectionGenerator::lines(fields);
    section.first() = header;
    const QString file = u"[BLOG]\r\nURL=http://127.0.0.1/blog\r\n"_s + section.join(u"\r\n"_s) + u"\r\n"_s;

    AgregatorList catalogue;
    catalogue.load(IniFile::fromBytes(file.toUtf8()));
    QCOMPARE(catalogue.entries(), QList<TRSSAgregator>{fields});
}

void TestSectionGenerator::placeholderSectionDoesNotLoad()
{
    const QString file = SectionGenerator::text(sample()) + u'\n';

    AgregatorList catalogue;
    catalogue.load(IniFile::fromBytes(file.toUtf8()));
    QVERIFY(catalogue.entries().isEmpty());
}

QTEST_APPLESS_MAIN(TestSectionGenerator)
#include "TestSectionGenerator.moc"

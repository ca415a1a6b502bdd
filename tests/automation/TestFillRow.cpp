/*
 * Checks which profile values go to which form fields and in what order, without a page or an
 * event loop. Table rows build an entry and a profile, pass them to profileFillRows() or
 * profileMapping(), and compare the outcome. The first function gives only the rows to be typed,
 * while the second also keeps a skipped row together with its reason.
 */
#include "BlogProfile.h"
#include "FillRow.h"
#include "SampleData.h"
#include "TRSSAgregator.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TRSSAgregator)
Q_DECLARE_METATYPE(BlogProfile)
Q_DECLARE_METATYPE(SkipReason)

namespace {

const BlogProfile Profile = SampleData::profile();

TRSSAgregator fullEntry()
{
    // The values are matched to members by position, so a member inserted in the struct would
    // shift them. The keywords' name k stands before the e-mail's e here, although the rows come
    // out with the e-mail first. The category field is not given and stays empty.
    return {u"http://agg.example/"_s, u"u"_s, u"r"_s, u"n"_s, u"d"_s, u"k"_s, u"e"_s, u";"_s};
}

// No rows give an empty string, so an empty expected text means that nothing is typed.
QString render(const QList<FillRow> &rows)
{
    QStringList parts;
    for (const FillRow &row : rows)
        parts << row.fieldName + u'=' + row.value;
    return parts.join(u" | "_s);
}

} // namespace

class TestFillRow final : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void keywordDelimiter_data();
    void keywordDelimiter();
    void categoryAndShortDescription_data();
    void categoryAndShortDescription();
};

void TestFillRow::categoryAndShortDescription_data()
{
    QTest::addColumn<QString>("fieldCategory");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<SkipReason>("skip");

    // Without a field name the category gets no row at all, even though the profile has
    // categories. With a name but no categories the row exists and carries a skip reason.
    QTest::newRow("entry without a category field: six rows") << QString() << u"Блоги"_s << 6 << SkipReason::None;
    QTest::newRow("category field and categories") << u"cat"_s << u"Блоги;Фото"_s << 7 << SkipReason::None;
    // A single blank counts as no categories.
    QTest::newRow("no categories in the profile") << u"cat"_s << u" "_s << 7 << SkipReason::NoCategories;
}

void TestFillRow::categoryAndShortDescription()
{
    QFETCH(QString, fieldCategory);
    QFETCH(QString, categories);
    QFETCH(int, rowCount);
    QFETCH(SkipReason, skip);

    TRSSAgregator entry = fullEntry();
    entry.field_category = fieldCategory;
    BlogProfile profile = Profile;
    profile.category = categories;
    profile.dscShort = u"Коротко"_s;
    const QList<MappingRow> rows = profileMapping(entry, profile);
    QCOMPARE(rows.size(), rowCount);
    QCOMPARE(rows.at(3).catalogueField, u"field_dsc"_s);
    // The short description gets no row of its own; it travels with the description row as its
    // alternative.
    QCOMPARE(rows.at(3).alternative, u"Коротко"_s);
    QCOMPARE(rows.at(5).value, u"news;travel"_s);
    // Index 6 exists only when the entry names a category field.
    if (rowCount == 7) {
        QCOMPARE(rows.at(6).catalogueField, u"field_category"_s);
        QCOMPARE(rows.at(6).fieldName, u"cat"_s);
        // The categories are passed on unchanged, even the lone blank of the skipped row.
        QCOMPARE(rows.at(6).value, categories);
        QCOMPARE(rows.at(6).skip, skip);
    }
}

void TestFillRow::rows_data()
{
    QTest::addColumn<TRSSAgregator>("entry");
    QTest::addColumn<BlogProfile>("profile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every field, in mapping order")
        << fullEntry() << Profile
        << u"u=http://blog.example/ | r=http://blog.example/feed | n=Заметки | d=Описание | e=me@blog.example"
           u" | k=news;travel"_s;

    TRSSAgregator noEmail = fullEntry();
    noEmail.field_email.clear();
    QTest::newRow("empty e-mail field never typed")
        << noEmail << Profile
        << u"u=http://blog.example/ | r=http://blog.example/feed | n=Заметки"
           u" | d=Описание | k=news;travel"_s;

    TRSSAgregator onlyDsc;
    onlyDsc.field_dsc = u"about"_s;
    QTest::newRow("only the named field") << onlyDsc << Profile << u"about=Описание"_s;

    // An empty title gives the row "n=", which differs from no row: the field is typed into with
    // empty text.
    BlogProfile emptyTitle = Profile;
    emptyTitle.title.clear();
    TRSSAgregator titleOnly;
    titleOnly.field_rss_name = u"n"_s;
    QTest::newRow("empty profile text still typed") << titleOnly << emptyTitle << u"n="_s;

    TRSSAgregator nothing;
    // The entry's own address is not a field name, so it produces no row.
    nothing.url = u"http://agg.example/"_s;
    QTest::newRow("no field names") << nothing << Profile << QString();
}

void TestFillRow::rows()
{
    QFETCH(TRSSAgregator, entry);
    QFETCH(BlogProfile, profile);
    QFETCH(QString, expected);
    QCOMPARE(render(profileFillRows(entry, profile)), expected);
}

void TestFillRow::keywordDelimiter_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fieldKeys");
    QTest::addColumn<QString>("expected"); // the keywords row, or empty when none is typed

    QTest::newRow("comma and blank") << u", "_s << u"news,travel"_s << u"k"_s << u"k=news, travel"_s;
    QTest::newRow("comma keeps keywords") << u","_s << u"news,travel"_s << u"k"_s << u"k=news,travel"_s;
    // Commas in the inserted delimiter are not replaced again: "a,b,c" becomes "a,,b,,c" and grows
    // no further.
    QTest::newRow("delimiter with comma not rescanned") << u",,"_s << u"a,b,c"_s << u"k"_s << u"k=a,,b,,c"_s;
    // The four commas of ",a,,b," each become one blank, so empty keywords at the ends and in the
    // middle are neither dropped nor merged.
    QTest::newRow("every comma, empty parts too") << u" "_s << u",a,,b,"_s << u"k"_s << u"k= a  b "_s;
    QTest::newRow("no comma") << u";"_s << u"один"_s << u"k"_s << u"k=один"_s;
    QTest::newRow("empty delimiter types nothing") << QString() << u"news,travel"_s << u"k"_s << QString();
    QTest::newRow("empty keywords type nothing") << u";"_s << QString() << u"k"_s << QString();
    QTest::newRow("empty keywords field types nothing") << u";"_s << u"news,travel"_s << QString() << QString();
}

void TestFillRow::keywordDelimiter()
{
    QFETCH(QString, delimiter);
    QFETCH(QString, keys);
    QFETCH(QString, fieldKeys);
    QFETCH(QString, expected);

    // Only the keywords members are set, so at most one row can come out.
    TRSSAgregator entry;
    entry.field_keys = fieldKeys;
    entry.key_delimiter = delimiter;
    BlogProfile profile;
    profile.keys = keys;
    QCOMPARE(render(profileFillRows(entry, profile)), expected);
}

// The tested functions work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestFillRow)
#include "TestFillRow.moc"

#include "FieldName.h"
#include "PageFixture.h"
#include "TestUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

// The program and the page scripts must fold a field name alike, or a field the fill finds on the page is
// reported missing (or the other way round). Each name is folded by FieldName and by the prelude in the
// real engine.
class TestFieldName final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void foldsAlikeInBothLanguages_data();
    void foldsAlikeInBothLanguages();

private:
    PageFixture m_page;
};

void TestFieldName::initTestCase()
{
    m_page.load(u"<p>names</p>"_s);
}

void TestFieldName::foldsAlikeInBothLanguages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folded");

    QTest::newRow("lower-case Latin") << u"email"_s << u"EMAIL"_s;
    QTest::newRow("mixed case with digits and marks") << u"Site_Url[2]-x"_s << u"SITE_URL[2]-X"_s;
    QTest::newRow("Cyrillic lower case stays") << u"имя"_s << u"имя"_s;
    QTest::newRow("Cyrillic mixed case stays") << u"Адрес_Сайта"_s << u"Адрес_Сайта"_s;
    QTest::newRow("ё stays") << u"ёлка"_s << u"ёлка"_s;
    QTest::newRow("Latin and Cyrillic") << u"rss_Ссылка"_s << u"RSS_Ссылка"_s;
    QTest::newRow("Cyrillic letters that look Latin") << u"аеосрх"_s << u"аеосрх"_s;
    QTest::newRow("sharp s does not grow") << u"straße"_s << u"STRAßE"_s;
    QTest::newRow("dotless i and ligature stay") << u"ıﬁ"_s << u"ıﬁ"_s;
    QTest::newRow("accented Latin stays") << u"café"_s << u"CAFé"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestFieldName::foldsAlikeInBothLanguages()
{
    QFETCH(QString, name);
    QFETCH(QString, folded);

    QCOMPARE(FieldName::folded(name), folded);

    QFile prelude(u":/automation/js/prelude.js"_s);
    QVERIFY(prelude.open(QIODevice::ReadOnly));
    const QString argument = QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact));
    const QVariant result = m_page.evaluateIsolated(QString::fromUtf8(prelude.readAll())
                                                    + u"\ntarveloPrelude.foldName("_s + argument + u"[0])"_s);
    QCOMPARE(result.toString(), folded);
}

TARVELO_TEST_MAIN(TestFieldName)
#include "TestFieldName.moc"

#include "AgregatorList.h"
#include "CatalogueEditor.h"
#include "CatalogueKeys.h"
#include "IniFile.h"
#include "SectionGenerator.h"

#include "ResultText.h"
#include "TestUtil.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The catalogue's reader, its writer and the section generator all take their keys from CatalogueKeys: a
// section read and written again comes out byte for byte as it was, and so does a generated one.
class TestCatalogueKeys final : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestCatalogueKeys::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("everyKey");

    // A value for every key: a key added to the table without its line here fails.
    QTest::newRow("every key") << u"keys-every-key"_s << true;
    QTest::newRow("optional keys left out, empty values kept") << u"keys-required-only"_s << false;
    QTest::newRow("values that reading would change, in quotes") << u"keys-quoted"_s << false;
    QTest::newRow("Windows-1251 and CRLF") << u"keys-cp1251-crlf"_s << false;
}

void TestCatalogueKeys::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(bool, everyKey);

    // `.ini`: a profile, then the section as the catalogue editor writes it; `.generated`: the same entry
    // as the generator writes it.
    const QByteArray file = TestUtil::readFile(TestUtil::dataPath(u"catalogue/"_s + name + u".ini"_s));
    const QString generated
        = QString::fromUtf8(TestUtil::readFile(TestUtil::dataPath(u"catalogue/"_s + name + u".generated"_s)));
    const qsizetype sectionStart = file.indexOf("[SITE1]");
    QVERIFY(sectionStart > 0);
    QVERIFY(!generated.isEmpty());

    AgregatorList read;
    read.load(IniFile::fromBytes(file));
    QCOMPARE(read.size(), 1);
    const TRSSAgregator entry = read.entries().first();
    if (everyKey) {
        for (const CatalogueKey &k : CatalogueKeys::All)
            QVERIFY2(!(entry.*k.member).isEmpty(), k.key.data());
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(path, file.first(sectionStart)));
    const Result<QString> appended = CatalogueEditor::append(path, entry);
    TARVELO_VERIFY_OK(appended);
    QCOMPARE(appended.value(), u"SITE1"_s);
    QCOMPARE(TestUtil::readFile(path), file);

    QCOMPARE(CatalogueEditor::update(path, entry.url, entry), std::nullopt);
    QCOMPARE(TestUtil::readFile(path), file);

    QCOMPARE(SectionGenerator::text(entry) + u'\n', generated);
    AgregatorList generatedRead;
    generatedRead.load(IniFile::fromBytes(QString(generated).replace(u"[SITExx]"_s, u"[SITE1]"_s).toUtf8()));
    QCOMPARE(generatedRead.entries(), QList<TRSSAgregator>{entry});
}

QTEST_GUILESS_MAIN(TestCatalogueKeys)
#include "TestCatalogueKeys.moc"

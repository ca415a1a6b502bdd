/*
 * Checks the texts that library code returns once a translation is installed: English wording for
 * several kinds of message, and Russian plural forms for the import summary. A test first calls
 * use() to load and install a catalogue and only then asks for the text. cleanup() takes the
 * translator out again, so the language of one row does not reach the next.
 */
#include "CatalogueImport.h"
#include "Error.h"
#include "FeedFinding.h"
#include "FillReport.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using TextOf = std::function<QString()>;
// The table holds functions and not finished strings, because the data function runs before use()
// installs the translator. A string made there would miss the translation.
Q_DECLARE_METATYPE(TextOf)

namespace {

FillReportRow row(const QString &key, const QString &name, FillReportRow::Outcome outcome)
{
    FillReportRow r;
    r.catalogueField = key;
    r.fieldName = name;
    r.outcome = outcome;
    return r;
}

// Only the first count varies; 3 updated and 0 skipped stay fixed so that the plural of the new
// entries is tested alone.
QString importSummary(int added)
{
    return CatalogueImport::Summary{added, 3, 0}.text();
}

} // namespace

// The libraries' texts through the translations the program ships, built from translations/*.ts.
class TestLibraryTexts final : public QObject
{
    Q_OBJECT

private:
    // The application keeps only a pointer to an installed translator, so the object has to live
    // until cleanup() has removed it.
    std::unique_ptr<QTranslator> m_translator;

    void use(const QString &catalogue)
    {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(catalogue, QStringLiteral(LIBRARY_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }

private Q_SLOTS:
    void cleanup()
    {
        // cleanup() also runs when a test ended before use() made a translator.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }

    void english_data()
    {
        QTest::addColumn<TextOf>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("system reason") << TextOf([] { return Error::systemReason(ENOSPC); })
                                       << u"No space left on device"_s;
        QTest::newRow("fill report row") << TextOf([] {
            FillReportRow r = row(u"field_dsc"_s, u"about"_s, FillReportRow::Outcome::Filled);
            r.elements = {u"TEXTAREA[0]"_s};
            return r.text();
        }) << u"Description «about»: filled: text area"_s;
        QTest::newRow("fill status line") << TextOf([] {
            FillReport report;
            report.rows = {row(u"field_url"_s, u"url"_s, FillReportRow::Outcome::Filled),
                           row(u"field_email"_s, u"email"_s, FillReportRow::Outcome::Missing)};
            report.step = 2;
            return report.statusLine();
        }) << u"Step 2: fields filled: 1 of 2; not on the page: email"_s;
        QTest::newRow("feed finding") << TextOf([] {
            return FeedFinding::severityText(FeedFinding::Severity::Warning);
        }) << u"Warning"_s;
        QTest::newRow("import summary") << TextOf([] { return importSummary(1); })
                                        << u"Imported: 1 new, 3 updated, 0 skipped"_s;
    }

    void english()
    {
        QFETCH(TextOf, text);
        QFETCH(QString, expected);
        use(u"tarvelo_en"_s);
        QCOMPARE(text(), expected);
    }

    void russianPlural_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        // The singular goes with numbers that end in 1 but not in 11, so 1 and 21 take it while 11
        // does not. The remaining counts, 0, 2, 5 and 22, share the other form.
        const QString many = u"Импортировано: %1 новых, 3 обновлено, 0 пропущено"_s;
        const QString one = u"Импортировано: %1 новый, 3 обновлено, 0 пропущено"_s;
        QTest::newRow("0") << 0 << many.arg(0);
        QTest::newRow("1") << 1 << one.arg(1);
        QTest::newRow("2") << 2 << many.arg(2);
        QTest::newRow("5") << 5 << many.arg(5);
        QTest::newRow("11") << 11 << many.arg(11);
        QTest::newRow("21") << 21 << one.arg(21);
        QTest::newRow("22") << 22 << many.arg(22);
    }

    void russianPlural()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        use(u"tarvelo_ru"_s);
        QCOMPARE(importSummary(count), expected);
    }
};

// Installing a translator needs an application object, but nothing here needs a window system.
QTEST_GUILESS_MAIN(TestLibraryTexts)
#include "TestLibraryTexts.moc"

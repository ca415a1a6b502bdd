/*
 * Checks that installing a language changes Qt's own texts, the page actions, the default locale
 * and the languages a web page sees. Russian is installed once before the first test and is shared
 * by the whole process, so a test that switches to English has to switch back before it ends.
 */
#include "BrowserProfile.h"
#include "TestUtil.h"
#include "WebPage.h"
#include "startup/Translations.h"

#include <QAction>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

class TestTranslations final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtOwnTextsAreRussian();
    void browserAsksForRussianFirst();
    void englishReplacesRussian();
};

void TestTranslations::initTestCase()
{
    Translations::install(Translations::Russian);
}

void TestTranslations::qtOwnTextsAreRussian()
{
    QCOMPARE(QLocale().language(), QLocale::Russian);
    // The line edit's context menu and the browser's own actions.
    QVERIFY2(QCoreApplication::translate("QLineEdit", "&Undo") != u"&Undo"_s,
             qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    WebPage page(sharedBrowserProfile());
    QCOMPARE(page.action(QWebEnginePage::Back)->text(), u"Назад"_s);
    // Key names stay as the keys are labelled: the tooltips name the shortcuts this way.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText), u"Ctrl+Return"_s);
}

void TestTranslations::browserAsksForRussianFirst()
{
    WebPage page(sharedBrowserProfile());
    QVERIFY(TestUtil::setHtmlSync(&page, u"<p>x</p>"_s));
    const QString languages = TestUtil::evaluateJavaScriptSync(&page, u"navigator.languages.join(',')"_s).toString();
    // The comma makes the test ask for Russian first and something after it: "ru,en" passes, while
    // "ru" alone or "en,ru" fails.
    QVERIFY2(languages.startsWith(u"ru,"_s) && languages.contains(u"en"_s), qPrintable(languages));
}

// Qt's texts follow the program's language: English takes the Russian catalogues out again.
void TestTranslations::englishReplacesRussian()
{
    Translations::install(Translations::English);
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), u"&Undo"_s);
    // This window's source strings are Russian, so English needs a translation here, and Russian
    // below is the source text itself. Qt's strings are the reverse: "&Undo" comes back unchanged
    // when nothing translates it.
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Заполнить форму"), u"Fill form"_s);
    Translations::install(Translations::Russian);
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Заполнить форму"), u"Заполнить форму"_s);
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != u"&Undo"_s);
}

TARVELO_TEST_MAIN(TestTranslations)
#include "TestTranslations.moc"

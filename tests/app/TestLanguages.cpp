/*
 * Builds the program's windows in Russian and in English and checks that their texts belong to the
 * language installed beforehand. Windows creates them, shownTexts turns what they display into
 * lines that name the widget and the kind of text, and cyrillic picks out the lines with Russian
 * letters. Other tests compare single captions and plural phrases, or start the real executable
 * with --help to see which language it chooses. The installed language and the stored menu choice
 * outlive a test, so cleanup resets both after each data row.
 */
#include "SettingsDocument.h"
#include "TestUtil.h"
#include "checks/FeedCheckWindow.h"
#include "checks/HealthCheckWindow.h"
#include "checks/ListingCheckWindow.h"
#include "checks/PingWindow.h"
#include "startup/Translations.h"
#include "status/StatusMarkCommand.h"
#include "viewer/HtmlViewerTab.h"
#include "window/WindowLayoutMemory.h"
#include "window/uMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Names, addresses and texts that come from the settings file are ASCII: whatever Cyrillic the walk finds
// is the program's own.
const QByteArray AsciiIni = "[BLOG]\r\n"
                            "URL=http://blog.example/\r\n"
                            "TITLE=Notes\r\n"
                            "RSSURL=http://blog.example/feed\r\n"
                            "EMAIL=me@blog.example\r\n"
                            "KEYS=news,travel\r\n"
                            "DSC=About\r\n"
                            "\r\n"
                            "[SITE1]\r\n"
                            "url=http://one.example/add\r\n"
                            "name=One\r\n"
                            "field_url=u\r\n"
                            "listing=http://one.example/list\r\n"
                            "[SITE2]\r\n"
                            "url=http://two.example/add\r\n"
                            "field_url=u\r\n";

// Writes one line such as "btnSave [text]: Save RSS details". Tests filter on this layout, for
// example on "[header]: Missing fields", so a change to the format has to be made there too. Empty
// texts are dropped, which lets callers pass every property without checking it first.
void addText(QStringList &texts, const QObject *owner, const QString &what, const QString &text)
{
    if (!text.isEmpty())
        texts.append(owner->objectName() + u" ["_s + what + u"]: "_s + text);
}

void addAction(QStringList &texts, const QAction *action)
{
    // An action without a tooltip of its own reports its text there, so the same words can appear
    // under both labels.
    addText(texts, action, u"text"_s, action->text());
    addText(texts, action, u"tooltip"_s, action->toolTip());
    addText(texts, action, u"status tip"_s, action->statusTip());
    if (const QMenu *menu = action->menu())
        addText(texts, menu, u"title"_s, menu->title());
}

// Every text `root` and the widgets in it show: captions, buttons, labels, menus and their items, column
// headers, tooltips, status tips and the names and descriptions screen readers read.
QStringList shownTexts(const QWidget *root)
{
    // findChildren returns descendants at every depth but not the widget it is called on, so the
    // root is put in by hand.
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets.append(child);
    QStringList texts;
    for (const QWidget *widget : std::as_const(widgets)) {
        // Only a window shows its title, so the property is skipped for embedded widgets.
        if (widget->isWindow())
            addText(texts, widget, u"title"_s, widget->windowTitle());
        addText(texts, widget, u"tooltip"_s, widget->toolTip());
        addText(texts, widget, u"status tip"_s, widget->statusTip());
        addText(texts, widget, u"what's this"_s, widget->whatsThis());
        addText(texts, widget, u"accessible name"_s, widget->accessibleName());
        addText(texts, widget, u"accessible description"_s, widget->accessibleDescription());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            addText(texts, widget, u"text"_s, button->text());
        // A label may hold rich text, so its format goes along with the text for the helper to
        // work out what is shown.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            addText(texts, widget, u"text"_s, TestUtil::shownText(label->text(), label->textFormat()));
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            addText(texts, widget, u"title"_s, group->title());
        // The contents are collected as well as the placeholder: field values come from the ASCII
        // settings, so Cyrillic in them would be the program's own.
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            addText(texts, widget, u"text"_s, edit->text());
            addText(texts, widget, u"placeholder"_s, edit->placeholderText());
        }
        // Only the placeholder is read here; the text inside the editor is not part of the walk.
        if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
            addText(texts, widget, u"placeholder"_s, edit->placeholderText());
        if (const auto *menu = qobject_cast<const QMenu *>(widget))
            addText(texts, widget, u"title"_s, menu->title());
        // Tab captions belong to the tab widget and are not child labels, so the walk over
        // children would miss them.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                addText(texts, widget, u"tab"_s, tabs->tabText(i));
                addText(texts, widget, u"tab tooltip"_s, tabs->tabToolTip(i));
            }
        }
        if (const auto *progress = qobject_cast<const QProgressBar *>(widget))
            addText(texts, widget, u"format"_s, progress->format());
        // Items are read from the combo box itself, so entries in a closed list are covered too.
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, widget, u"item"_s, combo->itemText(i));
        }
        // A view can exist without a model, hence the second condition. Only column headers are
        // read, in their caption and tooltip roles; the cells are left out.
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    addText(texts, widget, u"header"_s,
                            view->model()->headerData(column, Qt::Horizontal, role).toString());
            }
        }
        // Menus and menu bars hold their items as actions and not as child widgets. An action
        // added to several widgets gives its lines once for each of them.
        for (const QAction *action : widget->actions())
            addAction(texts, action);
    }
    return texts;
}

// Keeps a line when at least one letter in it belongs to the Cyrillic script, so one stray letter
// in an English caption is enough. The pattern is compiled once and reused by later calls.
QStringList cyrillic(const QStringList &texts)
{
    static const QRegularExpression letters(u"\\p{Cyrillic}"_s);
    return texts.filter(letters);
}

// The windows of the program, made in the language installed when they are made.
struct Windows
{
    // Members are destroyed in reverse order, so the ping window goes before the document it was
    // built from. Keep the document declared ahead of it.
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<SettingsDocument> document;
    std::unique_ptr<HealthCheckWindow> health;
    std::unique_ptr<ListingCheckWindow> listing;
    std::unique_ptr<FeedCheckWindow> feed;
    std::unique_ptr<PingWindow> ping;

    explicit Windows(const QString &settingsPath)
        : main(std::make_unique<TfrmMain>(settingsPath))
        , document(std::make_unique<SettingsDocument>(settingsPath))
        , health(std::make_unique<HealthCheckWindow>())
        , listing(std::make_unique<ListingCheckWindow>(nullptr))
        , feed(std::make_unique<FeedCheckWindow>())
    {
        // The document has to be loaded before the ping window is built from it, which is why that
        // window is made here and not in the initialiser list.
        document->load();
        // The viewer's page view is made when its tab is first shown.
        main->findChild<HtmlViewerTab *>()->view();
        // The callback hands back a default PingBlog, so no blog details reach the window by that
        // route.
        ping = std::make_unique<PingWindow>(*document, [] { return PingBlog{}; });
    }

    // The pointers are borrowed: they are valid only while this struct lives.
    QList<const QWidget *> all() const { return {main.get(), health.get(), listing.get(), feed.get(), ping.get()}; }
};

// What --help says first in each language.
const QString RussianHelp = u"Заполняет формы RSS-каталогов"_s;
// Neither phrase occurs in the other, so languageAtStart can require one and forbid the other in
// the same output.
const QString EnglishHelp = u"Fills RSS directory submission forms"_s;

} // namespace

// The program in Russian and in English: which language it starts in, and that each shows only its own.
class TestLanguages final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void englishShowsNoCyrillic();
    void russianTextsStayAsWritten();
    void exactTexts_data();
    void exactTexts();
    void pluralForms_data();
    void pluralForms();
    void languageAtStart_data();
    void languageAtStart();
    void menuChoiceIsKeptForNextStart();

private:
    // Runs the program's --help as a fresh start would: with only LANG from the environment's language
    // variables, `arguments`, and the menu's choice `kept` in the layout file the program writes. Returns
    // what it printed.
    QString helpAtStart(const QString &lang, const QStringList &arguments, const QString &kept);

    // Replaced for every data row; deleting it removes the settings file and the configuration
    // folder that helpAtStart makes inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test runs this before every data row as well as every plain test, so each starts from a newly
// written settings file. If a check fails here, the test function itself is not run.
void TestLanguages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(m_path, AsciiIni));
}

// Runs after failed rows too. Without it a choice stored by helpAtStart or by the menu test would
// stay in the layout settings, and an English row would leave its language installed for the next
// test.
void TestLanguages::cleanup()
{
    WindowLayoutMemory::settings()->remove(u"view/language"_s);
    Translations::install(Translations::Russian);
    m_dir.reset();
}

// The language is installed first because the windows take their texts while they are being made.
void TestLanguages::englishShowsNoCyrillic()
{
    Translations::install(Translations::English);
    const Windows windows(m_path);
    QStringList texts;
    for (const QWidget *window : windows.all())
        texts += shownTexts(window);
    // The walk reaches the window's menus, the viewer tab and the check windows' tables.
    QVERIFY(texts.filter(u"mnuLanguage"_s).size() > 0);
    // These checks keep the test from passing for the wrong reason: a walk that missed parts of
    // the windows would find no Cyrillic in them either.
    QVERIFY(texts.filter(u"btnGenerate"_s).size() > 0);
    QVERIFY(texts.filter(u"[header]: Missing fields"_s).size() > 0);
    const QStringList russian = cyrillic(texts);
    // On failure the message lists every offending line with its widget's name, one per row.
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(u'\n')));
}

// The Russian catalogues (the program's plural forms and Qt's own) change none of the program's texts:
// the window shows what the sources say.
void TestLanguages::russianTextsStayAsWritten()
{
    QStringList written;
    {
        const Windows windows(m_path);
        for (const QWidget *window : windows.all())
            written += shownTexts(window);
    }
    Translations::install(Translations::Russian);
    const Windows windows(m_path);
    QStringList shown;
    for (const QWidget *window : windows.all())
        shown += shownTexts(window);
    // The lists are compared in order and with duplicates, so an added, missing or moved text
    // fails as well as a changed one.
    QCOMPARE(shown, written);
    // Guards against two lists that are equal only because they are empty or no longer Russian.
    QVERIFY(cyrillic(shown).size() > 100);
}

// Each entry of the table becomes two rows, for example "ru btnSave" and "en btnSave", with the
// prefix keeping the row names distinct.
void TestLanguages::exactTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");

    const struct
    {
        // Serves as the object name to look up and as part of the row name. Apart from frmMain,
        // which is the window itself, the names belong to objects inside it. The "[*]" in its
        // title is Qt's place for the modified mark, which windowTitle() returns unchanged. The 2
        // in the text for lblSubmitted comes from the two SITE sections of AsciiIni.
        const char *name;
        QString russian;
        QString english;
    } texts[] = {
        {"frmMain", u"Добавление RSS-фида блога в RSS-агрегаторы[*]"_s,
         u"Submitting a blog's RSS feed to RSS directories[*]"_s},
        {"btnSave", u"Сохранить данные об RSS"_s, u"Save RSS details"_s},
        {"btnFill", u"Заполнить форму"_s, u"Fill form"_s},
        {"btnRefresh", u"Обновить список из INI"_s, u"Reload list from INI"_s},
        {"mnuCatalogue", u"Каталог"_s, u"Catalogue"_s},
        {"mnuView", u"Вид"_s, u"View"_s},
        {"mnuLanguage", u"Язык"_s, u"Language"_s},
        {"N1", u"О программе"_s, u"About"_s},
        {"btnGenerate", u"Сформировать код"_s, u"Generate code"_s},
        {"lblSubmitted", u"Отправлено: 0 из 2"_s, u"Submitted: 0 of 2"_s},
    };
    for (const auto &row : texts) {
        QTest::addRow("ru %s", row.name) << QString(Translations::Russian) << QString::fromLatin1(row.name)
                                         << row.russian;
        QTest::addRow("en %s", row.name) << QString(Translations::English) << QString::fromLatin1(row.name)
                                         << row.english;
    }
}

// Compares the raw property, without the "name [kind]:" prefix that shownTexts adds.
void TestLanguages::exactTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    Translations::install(language);
    const TfrmMain window(m_path);
    // findChild searches below the window and never returns the window itself, so its own name is
    // compared first.
    const QObject *object = objectName == window.objectName() ? &window : window.findChild<QObject *>(objectName);
    QVERIFY2(object, qPrintable(objectName));
    // QObject has no common text property, so the type decides which getter is used. The last
    // branch is meant for the window, whose caption is its title.
    QString shown;
    if (const auto *menu = qobject_cast<const QMenu *>(object))
        shown = menu->title();
    else if (const auto *action = qobject_cast<const QAction *>(object))
        shown = action->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        shown = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(object))
        shown = label->text();
    else
        shown = window.windowTitle();
    QCOMPARE(shown, text);
}

// The rows pair a count with the two whole phrases expected for it, one for clearing a status and
// one for setting it.
void TestLanguages::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("marked");

    const QString ru = Translations::Russian;
    const QString en = Translations::English;
    // Each arg() call fills the lowest numbered place left. For 2 the second phrase becomes «%3»
    // для 2 агрегаторов, and the remaining %3 waits for the status name, which pluralForms can
    // look up only once the language is installed.
    const auto russian = [&](int count, const QString &noun) {
        QTest::addRow("ru %d", count) << ru << count << u"снятие статуса для %1 %2"_s.arg(count).arg(noun)
                                      << u"«%3» для %1 %2"_s.arg(count).arg(noun);
    };
    // After "для" the noun is singular for 1 and 21 but plural for 11, although 11 also ends in 1.
    // The counts 2 and 22 take the same word as 5 here, even though Russian plural rules put them
    // in a separate group.
    russian(0, u"агрегаторов"_s);
    russian(1, u"агрегатора"_s);
    russian(2, u"агрегаторов"_s);
    russian(5, u"агрегаторов"_s);
    russian(11, u"агрегаторов"_s);
    russian(21, u"агрегатора"_s);
    russian(22, u"агрегаторов"_s);
    const auto english = [&](int count, const QString &noun) {
        QTest::addRow("en %d", count) << en << count << u"clearing the status of %1 %2"_s.arg(count).arg(noun)
                                      << u"\"%3\" for %1 %2"_s.arg(count).arg(noun);
    };
    // English has a singular for 1 alone, so 21 belongs with the plurals here, unlike in the
    // Russian rows.
    for (int count : {0, 2, 5, 11, 21, 22})
        english(count, u"directories"_s);
    english(1, u"directory"_s);
}

void TestLanguages::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, cleared);
    QFETCH(QString, marked);
    Translations::install(language);
    // State::None selects the phrase for clearing; any other state tested here is named in quotes.
    QCOMPARE(StatusMarkCommand::describe(SubmissionStatus::State::None, count), cleared);
    // Read after the install so that the status name is in the same language as the phrase around
    // it.
    const QString status = SubmissionStatus::text(SubmissionStatus::State::Submitted);
    QCOMPARE(StatusMarkCommand::describe(SubmissionStatus::State::Submitted, count), marked.arg(status));
}

QString TestLanguages::helpAtStart(const QString &lang, const QStringList &arguments, const QString &kept)
{
    const QString config = m_dir->filePath(u"config"_s);
    // QFile::copy does not overwrite, and a file left by an earlier call would count as a menu
    // choice. Removing the folder first means that an empty `kept` leaves the program with no
    // stored choice.
    QDir(config).removeRecursively();
    if (!kept.isEmpty()) {
        // The choice is written through the program's own code into this process's layout file,
        // which is then copied to where the child will look. This leaves the choice stored here as
        // well, until cleanup removes it.
        Translations::store(kept);
        QDir().mkpath(config + u"/Tarvelo"_s);
        QFile::copy(WindowLayoutMemory::settings()->fileName(), config + u"/Tarvelo/layout.ini"_s);
    }
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the
    // developer's session would override the language under test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s})
        environment.remove(variable);
    environment.insert(u"LANG"_s, lang);
    // Points the child at the temporary folder, so that the user's real configuration has no say
    // in the result.
    environment.insert(u"XDG_CONFIG_HOME"_s, config);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TARVELO_EXECUTABLE), QStringList{u"--help"_s} + arguments);
    // A program that fails to start or runs longer than a minute gives an empty string, which the
    // callers' search for the help phrase then reports as a failure.
    if (!program.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(program.readAllStandardOutput());
}

// Eight rows for each of four system locales, 32 in all. They fix the order of precedence: --lang
// first, then the choice kept from the menu, then the system's language.
void TestLanguages::languageAtStart_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("expected");

    const QString ru = Translations::Russian;
    const QString en = Translations::English;
    // The second field is the language expected when nothing else decides: English for a German
    // system, Russian for the C locale.
    const struct
    {
        QString lang;
        QString system;
    } systems[] = {{u"ru_RU.UTF-8"_s, ru}, {u"en_US.UTF-8"_s, en}, {u"de_DE.UTF-8"_s, en}, {u"C.UTF-8"_s, ru}};
    for (const auto &system : systems) {
        // Held in a variable because the row names below use its raw character pointer.
        const QByteArray lang = system.lang.toLatin1();
        QTest::addRow("%s", lang.constData()) << system.lang << QStringList{} << QString() << system.system;
        QTest::addRow("%s --lang ru", lang.constData())
            << system.lang << QStringList{u"--lang"_s, ru} << QString() << ru;
        QTest::addRow("%s --lang en", lang.constData())
            << system.lang << QStringList{u"--lang"_s, en} << QString() << en;
        QTest::addRow("%s --lang=en", lang.constData())
            << system.lang << QStringList{u"--lang=en"_s} << QString() << en;
        QTest::addRow("%s menu ru", lang.constData()) << system.lang << QStringList{} << ru << ru;
        QTest::addRow("%s menu en", lang.constData()) << system.lang << QStringList{} << en << en;
        // The command line and the stored choice disagree here, and the command line has to win.
        QTest::addRow("%s menu en, --lang ru", lang.constData())
            << system.lang << QStringList{u"--lang"_s, ru} << en << ru;
        // An unsupported language is ignored and not treated as an error: "--lang de" gives
        // Russian under ru_RU and English under de_DE.
        QTest::addRow("%s --lang de", lang.constData())
            << system.lang << QStringList{u"--lang"_s, u"de"_s} << QString() << system.system;
    }
}

void TestLanguages::languageAtStart()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, kept);
    QFETCH(QString, expected);
    const QString help = helpAtStart(lang, arguments, kept);
    // The two checks together reject output in the wrong language, output in both and no output at
    // all.
    QVERIFY2(help.contains(expected == Translations::Russian ? RussianHelp : EnglishHelp), qPrintable(help));
    QVERIFY2(!help.contains(expected == Translations::Russian ? EnglishHelp : RussianHelp), qPrintable(help));
}

void TestLanguages::menuChoiceIsKeptForNextStart()
{
    auto window = std::make_unique<TfrmMain>(m_path);
    auto *menu = window->findChild<QMenu *>(u"mnuLanguage"_s);
    QVERIFY(menu);
    // The menu says when a choice applies.
    QCOMPARE(window->findChild<QAction *>(u"actLanguageNote"_s)->text(), u"Действует со следующего запуска"_s);
    QVERIFY(window->findChild<QAction *>(u"actLanguage_ru"_s)->isChecked());
    // Triggering the action stores the choice at once but leaves the installed language alone, as
    // the checks below show.
    window->findChild<QAction *>(u"actLanguage_en"_s)->trigger();
    QCOMPARE(window->statusBar()->currentMessage(), u"Язык программы сменится при следующем запуске"_s);
    // The running window keeps its language.
    QCOMPARE(window->findChild<QMenu *>(u"mnuView"_s)->title(), u"Вид"_s);
    QCOMPARE(Translations::stored(), QString(Translations::English));

    // The next start, on a Russian system, is English, and its menu shows the choice.
    const QString help = helpAtStart(u"ru_RU.UTF-8"_s, {}, Translations::English);
    QVERIFY2(help.contains(EnglishHelp), qPrintable(help));
    // The new window is built before the assignment deletes the old one. Pointers taken from the
    // old window, such as `menu`, must not be used after this.
    window = std::make_unique<TfrmMain>(m_path);
    QVERIFY(window->findChild<QAction *>(u"actLanguage_en"_s)->isChecked());
    window->findChild<QAction *>(u"actLanguage_ru"_s)->trigger();
    QCOMPARE(Translations::stored(), QString(Translations::Russian));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it.
TARVELO_TEST_MAIN(TestLanguages)
#include "TestLanguages.moc"

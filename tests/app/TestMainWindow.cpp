/*
 * Drives the real main window against a Tarvelo.ini in a temporary directory and checks both what
 * the window shows and what it writes back. A typical test puts the file in the wanted state,
 * builds the window, which reads the file while it is constructed, and then works through child
 * widgets found by object name. The directory, path and window are shared members, renewed around
 * each test. Where a message box may open, a ModalAnswerer has to exist before the action that
 * opens it, since nothing else would close the box.
 */
#include "ModalAnswerer.h"
#include "TestUtil.h"
#include "widgets/MessageBox.h"
#include "window/uMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The tests lean on the details here. The sections stand as SITE2, SITE1, SITE3, so a list in file
// order differs from one in number order. SITE1 and SITE3 share a url and differ in field_url,
// which tells which of the two a lookup found. EMAIL is absent, and the DSC value has two blanks
// on each side inside its quotes.
const QByteArray SampleIni = "; profile and catalogue\r\n"
                             "[BLOG]\r\n"
                             "URL=http://blog.example/\r\n"
                             "TITLE=Заметки\r\n"
                             "RSSURL=http://blog.example/feed\r\n"
                             "KEYS=news,travel\r\n"
                             "DSC=\"  Описание  \"\r\n"
                             "\r\n"
                             "[SITE2]\r\n"
                             "url=http://two.example/add\r\n"
                             "field_url=u2\r\n"
                             "[SITE1]\r\n"
                             "url=http://same.example/\r\n"
                             "field_url=first\r\n"
                             "[SITE3]\r\n"
                             "url=http://same.example/\r\n"
                             "field_url=second\r\n";

// Serves as both the names to look up and the texts to expect: with no file loaded, each of these
// edits still shows its own object name.
const QStringList ProfileEdits = {u"edtURL"_s, u"edtTitle"_s, u"edtRSSURL"_s, u"edtEmail"_s, u"edtKeys"_s, u"edtDSC"_s};

} // namespace

class TestMainWindow final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so the two
    // rows of startupWithoutFile() get separate directories.
    void init();
    void cleanup();

    void startupReadsProfileAndCatalogue();
    void startupWithoutFile_data();
    void startupWithoutFile();
    void directoryInPlaceOfFileCountsAsMissing();
    void refreshReplacesEditsAndCatalogue();
    void refreshWithFileGoneKeepsEverything();
    void saveWritesOnlyBlogKeys();
    void categoryAndShortDescription_data();
    void categoryAndShortDescription();
    void saveWithFileGoneCreatesNothing();
    void junkFileLoadsWhatItCanAndSaveTouchesOnlyBlog();
    void focusedRowSelectsLastEntryWithItsUrl();
    void closeFreesCatalogue();
    void applicationTitle_data();
    void applicationTitle();

private:
    std::unique_ptr<TfrmMain> createWindow();
    QString text(const QString &editName) const { return m_window->findChild<QLineEdit *>(editName)->text(); }
    QStringList rows() const;
    void click(const QString &buttonName) { m_window->findChild<QPushButton *>(buttonName)->click(); }

    // Declared before m_window, so that member destruction, which runs in reverse order, also
    // drops the window before its directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<TfrmMain> m_window;
};

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is set here. The file does not exist until a test writes it, and the tests of
    // a missing file depend on that.
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
}

void TestMainWindow::cleanup()
{
    // The window works on a file inside m_dir, so it goes first.
    m_window.reset();
    m_dir.reset();
}

std::unique_ptr<TfrmMain> TestMainWindow::createWindow()
{
    // The constructor reads m_path and may open a message box, so the file must be in its intended
    // state, and any answerer alive, before this call.
    return std::make_unique<TfrmMain>(m_path);
}

// Reads the rows through the view's model, so the result has the order on screen and keeps
// duplicate urls as separate rows.
QStringList TestMainWindow::rows() const
{
    const QAbstractItemModel *model = m_window->findChild<QTreeView *>(u"gRSS"_s)->model();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

void TestMainWindow::startupReadsProfileAndCatalogue()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    ModalAnswerer answerer;
    m_window = createWindow();

    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(m_window->findChild<QTabWidget *>(u"PageControl"_s)->currentWidget()->objectName(), u"tsMain"_s);
    QCOMPARE(text(u"edtURL"_s), u"http://blog.example/"_s);
    QCOMPARE(text(u"edtTitle"_s), u"Заметки"_s);
    QCOMPARE(text(u"edtEmail"_s), QString()); // missing key empties its edit
    // The quotes are gone and the two blanks on each side are kept.
    QCOMPARE(text(u"edtDSC"_s), u"  Описание  "_s);
    // The order is that of the file. By section number, same.example would come first.
    QCOMPARE(rows(), QStringList({u"http://two.example/add"_s, u"http://same.example/"_s, u"http://same.example/"_s}));
    QCOMPARE(text(u"edtURLHTML"_s), QString());
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(text(u"Edit"_s + QString::number(i)), QString());
    QCOMPARE(text(u"Edit8"_s), u","_s);
    QCOMPARE(text(u"Edit9"_s), QString());
    // A file from before the categories and the short description leaves their edits empty.
    QCOMPARE(text(u"edtCategory"_s), QString());
    QCOMPARE(text(u"edtDSCShort"_s), QString());
    QCOMPARE(m_window->findChild<QPlainTextEdit *>(u"Memo1"_s)->toPlainText(), QString());
    // "[*]" marks where unsaved edits show; Qt leaves it out of the caption on screen.
    QCOMPARE(m_window->windowTitle(), u"Добавление RSS-фида блога в RSS-агрегаторы[*]"_s);
    // Filling the edits from the file must not itself count as an unsaved edit.
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindow::startupWithoutFile_data()
{
    // The box has a single button, so Enter and Esc must both close it and leave the same state
    // behind. The key is stored as an int to match the column type that QFETCH asks for.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestMainWindow::startupWithoutFile()
{
    QFETCH(int, key);
    // The box opens inside the window's constructor, so the answerer is made one line earlier.
    ModalAnswerer answerer(key);
    m_window = createWindow();

    QCOMPARE(answerer.shown.size(), 1);
    const ModalAnswerer::Shown &message = answerer.shown.first();
    QCOMPARE(message.text, u"Без файла Tarvelo.ini ничего не будет работать"_s);
    QCOMPARE(message.title, MessageBox::applicationTitle());
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, QStringList({u"OK"_s}));
    QVERIFY(message.centredOnScreen);
    // A missing file leaves the edits untouched, while a present file with a missing key empties
    // the edit, as startupReadsProfileAndCatalogue() checks for EMAIL.
    for (const QString &name : ProfileEdits)
        QCOMPARE(text(name), name);
    QVERIFY(rows().isEmpty());
    QVERIFY(!QFile::exists(m_path));
}

// QFile::exists() is true for a directory as well, so a bare existence test would take this path
// for a file. The window has to show its message and leave the edits as they were.
void TestMainWindow::directoryInPlaceOfFileCountsAsMissing()
{
    QVERIFY(QDir().mkpath(m_path));
    ModalAnswerer answerer;
    m_window = createWindow();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(text(u"edtURL"_s), u"edtURL"_s);
}

void TestMainWindow::refreshReplacesEditsAndCatalogue()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    m_window->findChild<QLineEdit *>(u"edtTitle"_s)->setText(u"unsaved"_s);
    // The new file has no URL line, so the old address must be emptied rather than kept, and the
    // unsaved title gives way to the one in the file.
    QVERIFY(TestUtil::writeFile(m_path, "[BLOG]\nTITLE=Новое\n[SITE5]\nurl=http://five.example/\n"));

    click(u"btnRefresh"_s);

    QCOMPARE(text(u"edtTitle"_s), u"Новое"_s);
    QCOMPARE(text(u"edtURL"_s), QString());
    QCOMPARE(rows(), QStringList({u"http://five.example/"_s}));
    QCOMPARE(m_window->agregatorList()->size(), 1);
}

void TestMainWindow::refreshWithFileGoneKeepsEverything()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    m_window->findChild<QLineEdit *>(u"edtTitle"_s)->setText(u"unsaved"_s);
    const QStringList before = rows();
    QVERIFY(QFile::remove(m_path));

    // Made after the window is built, so the one box it counts comes from the refresh.
    ModalAnswerer answerer;
    click(u"btnRefresh"_s);

    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(text(u"edtTitle"_s), u"unsaved"_s);
    QCOMPARE(rows(), before);
    QVERIFY(!QFile::exists(m_path));
}

void TestMainWindow::saveWritesOnlyBlogKeys()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    m_window->findChild<QLineEdit *>(u"edtTitle"_s)->setText(u"Новое название"_s);
    // KEYS has a line in the file, so an emptied edit is written as "KEYS=" and the line is not
    // removed.
    m_window->findChild<QLineEdit *>(u"edtKeys"_s)->clear();

    ModalAnswerer answerer;
    click(u"btnSave"_s);

    QVERIFY(answerer.shown.isEmpty());
    // EMAIL was missing: it is added at the end of the section. DSC keeps its quotes, so its blanks survive.
    QCOMPARE(TestUtil::readFile(m_path),
             QByteArray("; profile and catalogue\r\n"
                        "[BLOG]\r\n"
                        "URL=http://blog.example/\r\n"
                        "TITLE=Новое название\r\n"
                        "RSSURL=http://blog.example/feed\r\n"
                        "KEYS=\r\n"
                        "DSC=\"  Описание  \"\r\n"
                        "EMAIL=\r\n"
                        "\r\n")
                 + SampleIni.mid(SampleIni.indexOf("[SITE2]")));
}

void TestMainWindow::categoryAndShortDescription_data()
{
    QTest::addColumn<QByteArray>("blog");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("dscShort");
    QTest::addColumn<QByteArray>("savedBlog");

    // These six keys get a line on saving even when their edits are empty. CATEGORY and DSC_SHORT
    // follow another rule: a line appears only when something was typed or the line was already
    // there.
    const QByteArray six = "[BLOG]\r\nURL=u\r\nTITLE=t\r\nRSSURL=r\r\nEMAIL=e\r\nKEYS=k\r\nDSC=d\r\n";
    QTest::newRow("absent, left empty: no line") << six << QString() << QString() << six;
    QTest::newRow("absent, typed: added")
        << six << u"Путешествия;Фото"_s << u"Коротко"_s << six + "CATEGORY=Путешествия;Фото\r\nDSC_SHORT=Коротко\r\n";
    // DSC_SHORT stands before CATEGORY, the reverse of the order in which the save adds them. A
    // save that removed and added the lines again would therefore show up in the comparison.
    const QByteArray both = six + "DSC_SHORT=Было\r\nCATEGORY=Блоги\r\n";
    QTest::newRow("present, changed in place")
        << both << u"Фото"_s << u"Стало"_s << six + "DSC_SHORT=Стало\r\nCATEGORY=Фото\r\n";
    QTest::newRow("present, emptied: kept empty")
        << both << QString() << QString() << six + "DSC_SHORT=\r\nCATEGORY=\r\n";
}

void TestMainWindow::categoryAndShortDescription()
{
    QFETCH(QByteArray, blog);
    QFETCH(QString, category);
    QFETCH(QString, dscShort);
    QFETCH(QByteArray, savedBlog);
    // A section follows [BLOG], so added lines have to land before it and not at the end of the
    // file.
    const QByteArray catalogue = "[SITE1]\r\nurl=http://one.example/\r\n";
    QVERIFY(TestUtil::writeFile(m_path, blog + catalogue));
    m_window = createWindow();
    // DSC is the beginning of the name DSC_SHORT, so this also checks that the longer key does not
    // take the place of the shorter one.
    QCOMPARE(text(u"edtDSC"_s), u"d"_s);
    if (blog.contains("CATEGORY")) {
        QCOMPARE(text(u"edtCategory"_s), u"Блоги"_s);
        QCOMPARE(text(u"edtDSCShort"_s), u"Было"_s);
    }
    m_window->findChild<QLineEdit *>(u"edtCategory"_s)->setText(category);
    m_window->findChild<QLineEdit *>(u"edtDSCShort"_s)->setText(dscShort);
    click(u"btnSave"_s);
    QCOMPARE(TestUtil::readFile(m_path), savedBlog + catalogue);
}

// Saving updates an existing file and does not make one: with the file removed, the author gets
// the startup message and the path stays empty.
void TestMainWindow::saveWithFileGoneCreatesNothing()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    QVERIFY(QFile::remove(m_path));

    ModalAnswerer answerer;
    click(u"btnSave"_s);

    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().text, u"Без файла Tarvelo.ini ничего не будет работать"_s);
    QVERIFY(!QFile::exists(m_path));
}

void TestMainWindow::junkFileLoadsWhatItCanAndSaveTouchesOnlyBlog()
{
    QByteArray junk;
    // The factor is odd, so 256 steps in a row give each byte value once, and 4096 steps give
    // sixteen rounds. The first values are 0, 239 and 222. Line breaks, brackets and equals signs
    // are therefore all in the junk, and each run gets the same bytes.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919) % 256);
    // "[BLOG" lacks its closing bracket and is no section header. Its URL line must not be taken
    // for the profile's, which is why URL is among the keys that the save adds.
    const QByteArray file = junk + "\n[BLOG\nURL=no header\n" + junk + "\n[BLOG]\nTITLE=Title\n" + junk
        + "\n[SITE1]\nurl=http://one.example/\n=no key\nno equals sign\n";
    QVERIFY(TestUtil::writeFile(m_path, file));
    ModalAnswerer answerer;
    m_window = createWindow();
    QVERIFY(answerer.shown.isEmpty());
    QCOMPARE(rows(), QStringList({u"http://one.example/"_s}));

    m_window->findChild<QLineEdit *>(u"edtURL"_s)->setText(u"http://blog.example/"_s);
    click(u"btnSave"_s);
    // The save adds the five missing BLOG keys at the end of the section and changes nothing else.
    QByteArray saved = TestUtil::readFile(m_path);
    // TITLE is the one key of the six that the real section has, so five are added, with the LF
    // endings of this file.
    const QByteArray added = "URL=http://blog.example/\nRSSURL=\nEMAIL=\nKEYS=\nDSC=\n";
    QCOMPARE(saved.count(added), 1);
    QVERIFY(saved.indexOf(added) > saved.indexOf("\n[BLOG]\n"));
    QVERIFY(saved.indexOf(added) < saved.indexOf("\n[SITE1]\n"));
    // Cutting the added block out must give back the input byte for byte. remove() changes `saved`
    // in place, so this comes after the position checks.
    QCOMPARE(saved.remove(saved.indexOf(added), added.size()), file);
}

void TestMainWindow::focusedRowSelectsLastEntryWithItsUrl()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    auto *list = m_window->findChild<QTreeView *>(u"gRSS"_s);
    // The list starts with its first row current, so Enter works at once.
    QCOMPARE(m_window->selectedAgregator()->field_url, u"u2"_s);
    // An invalid index clears the current row, and the lookup then gives null.
    list->setCurrentIndex({});
    QVERIFY(!m_window->selectedAgregator());

    // Row 1 is SITE1, whose field_url is "first", yet "second" is expected: the entry is looked up
    // by the row's url, and the last entry with that url wins.
    list->setCurrentIndex(list->model()->index(1, 0));
    QCOMPARE(m_window->selectedAgregator()->field_url, u"second"_s);
    list->setCurrentIndex(list->model()->index(0, 0));
    QCOMPARE(m_window->selectedAgregator()->field_url, u"u2"_s);
}

void TestMainWindow::closeFreesCatalogue()
{
    QVERIFY(TestUtil::writeFile(m_path, SampleIni));
    m_window = createWindow();
    m_window->show();
    QVERIFY(m_window->agregatorList());
    // close() leaves the window object alive, since m_window still owns it, so the accessors can
    // be asked afterwards. Both have to give null.
    QVERIFY(m_window->close());
    QVERIFY(!m_window->agregatorList());
    QVERIFY(!m_window->selectedAgregator());
}

void TestMainWindow::applicationTitle_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // The name is cut at its first dot, so "my.Tool.exe" gives "my". An upper-case name comes back
    // with only its first letter capital, while a lower-case one is left as it is.
    QTest::newRow("Windows") << u"Tarvelo.exe"_s << u"Tarvelo"_s;
    QTest::newRow("upper case") << u"TARVELO.EXE"_s << u"Tarvelo"_s;
    QTest::newRow("no extension") << u"tarvelo"_s << u"tarvelo"_s;
    QTest::newRow("two dots") << u"my.Tool.exe"_s << u"my"_s;
}

void TestMainWindow::applicationTitle()
{
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(MessageBox::applicationTitleFor(fileName), title);
}

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc has to be included
// after it.
TARVELO_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"

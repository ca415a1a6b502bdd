/*
 * Checks how SettingsDocument keeps several blog profiles in one INI file, in [BLOG] and in
 * numbered [BLOG2], [BLOG3] sections. The main test is driven by a table: it writes a file, loads
 * it, selects a profile, makes one change, then compares the profile list and the exact bytes, and
 * loads the file again in a second document. The smaller tests cover names with line breaks, the
 * first profile's protection and an unknown preferred profile.
 */
#include "BlogProfiles.h"
#include "IniFile.h"
#include "SettingsDocument.h"
#include "TestUtil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The single step a row carries out between loading the file and comparing it.
enum class Change { None, SaveCurrent, Add, AddCopy, Rename, Remove };

// Uses CRLF line ends, while the next sample uses LF, so the rows also show that a change keeps
// the file's own line ends.
const QByteArray One = "[BLOG]\r\nURL=http://blog.example/\r\nTITLE=Заметки\r\nRSSURL=http://blog.example/rss\r\n"
                       "EMAIL=a@b.example\r\nKEYS=k\r\nDSC=d\r\n\r\n[SITE1]\r\nurl=one.html\r\n";

// The first profile has only a title, the third has a lower-case header and stands after the
// catalogue. It must still be listed as BLOG3.
const QByteArray Three = "[BLOG]\nTITLE=Первый\n\n[BLOG2]\nNAME=Кулинария\nTITLE=Рецепты\n\n"
                         "[SITE1]\nurl=one.html\n\n[blog3]\nTITLE=Сад\n";

// The profiles as "section=name".
QStringList shown(const SettingsDocument &document)
{
    QStringList result;
    for (const BlogProfileSection &p : document.profiles())
        result.append(p.section + u'=' + p.name);
    return result;
}

} // namespace

// The macro specialises a Qt template, so it stands outside the unnamed namespace; it lets the
// enum be used as a test column.
Q_DECLARE_METATYPE(Change)

class TestBlogProfiles final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void nameIsWrittenOnOneLine();
    void firstProfileIsNotRemoved();
    void unknownPreferredProfileFallsBackToTheFirst();

private:
    // Valid only after init() has made the directory, and different for each row.
    QString path() const { return m_dir->filePath(u"Tarvelo.ini"_s); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBlogProfiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test method, so no row runs without a
    // directory.
    QVERIFY(m_dir->isValid());
}

void TestBlogProfiles::roundTrip_data()
{
    QTest::addColumn<QByteArray>("before");
    // The profile in use while the change is made.
    QTest::addColumn<QString>("current");
    QTest::addColumn<Change>("change");
    // The section renamed or removed, or the new profile's name.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("profiles");
    QTest::addColumn<QByteArray>("after");

    using enum Change;
    // The title is left alone when the first profile is saved, so the file must come back byte for
    // byte.
    QTest::newRow("one profile, loaded and saved as it was")
        << One << u"BLOG"_s << SaveCurrent << QString() << QStringList{u"BLOG=Заметки"_s} << One;
    // With neither NAME nor TITLE the list falls back to a numbered name, which is not written to
    // the file.
    QTest::newRow("one profile without title") << QByteArray("[BLOG]\nURL=x\n") << u"BLOG"_s << None << QString()
                                               << QStringList{u"BLOG=Блог 1"_s} << QByteArray("[BLOG]\nURL=x\n");
    QTest::newRow("no BLOG section: the first profile is still there")
        << QByteArray("[SITE1]\nurl=a\n") << u"BLOG"_s << None << QString() << QStringList{u"BLOG=Блог 1"_s}
        << QByteArray("[SITE1]\nurl=a\n");
    QTest::newRow("three profiles") << Three << u"BLOG"_s << None << QString()
                                    << QStringList{u"BLOG=Первый"_s, u"BLOG2=Кулинария"_s, u"BLOG3=Сад"_s} << Three;
    // TITLE is replaced where it stands, and the keys the section lacked are added empty after it.
    // The other sections keep their bytes.
    QTest::newRow("three profiles, saving the second touches only its section")
        << Three << u"BLOG2"_s << SaveCurrent << QString()
        << QStringList{u"BLOG=Первый"_s, u"BLOG2=Кулинария"_s, u"BLOG3=Сад"_s}
        << QByteArray("[BLOG]\nTITLE=Первый\n\n[BLOG2]\nNAME=Кулинария\nTITLE=Сохранено\nURL=\nRSSURL=\nEMAIL=\n"
                      "KEYS=\nDSC=\n\n[SITE1]\nurl=one.html\n\n[blog3]\nTITLE=Сад\n");
    QTest::newRow("add an empty profile")
        << One << u"BLOG"_s << Add << u"Второй"_s << QStringList{u"BLOG=Заметки"_s, u"BLOG2=Второй"_s}
        << One + "\r\n[BLOG2]\r\nNAME=Второй\r\nURL=\r\nTITLE=\r\nRSSURL=\r\nEMAIL=\r\nKEYS=\r\nDSC=\r\n";
    // The copy takes its fields from BLOG2, the profile in use, but its NAME from the argument.
    // The lower-case [blog3] counts towards the highest number, so the new section is BLOG4.
    QTest::newRow("add a copy after the highest number")
        << Three << u"BLOG2"_s << AddCopy << u"Копия"_s
        << QStringList{u"BLOG=Первый"_s, u"BLOG2=Кулинария"_s, u"BLOG3=Сад"_s, u"BLOG4=Копия"_s}
        << Three + "\n[BLOG4]\nNAME=Копия\nURL=\nTITLE=Рецепты\nRSSURL=\nEMAIL=\nKEYS=\nDSC=\n";
    // The name shown comes from NAME before TITLE, so the new name appears although TITLE keeps
    // its old value.
    QTest::newRow("rename the first adds NAME there alone")
        << Three << u"BLOG"_s << Rename << u"BLOG"_s
        << QStringList{u"BLOG=Новое имя"_s, u"BLOG2=Кулинария"_s, u"BLOG3=Сад"_s}
        << QByteArray("[BLOG]\nTITLE=Первый\nNAME=Новое имя\n\n[BLOG2]\nNAME=Кулинария\nTITLE=Рецепты\n\n"
                      "[SITE1]\nurl=one.html\n\n[blog3]\nTITLE=Сад\n");
    QTest::newRow("rename replaces NAME in place")
        << Three << u"BLOG"_s << Rename << u"BLOG2"_s
        << QStringList{u"BLOG=Первый"_s, u"BLOG2=Новое имя"_s, u"BLOG3=Сад"_s}
        << QByteArray("[BLOG]\nTITLE=Первый\n\n[BLOG2]\nNAME=Новое имя\nTITLE=Рецепты\n\n"
                      "[SITE1]\nurl=one.html\n\n[blog3]\nTITLE=Сад\n");
    // The blank line after the section goes with it, so no double gap is left. BLOG3 keeps its
    // number and is not moved up to 2.
    QTest::newRow("remove takes the section and nothing else")
        << Three << u"BLOG"_s << Remove << u"BLOG2"_s << QStringList{u"BLOG=Первый"_s, u"BLOG3=Сад"_s}
        << QByteArray("[BLOG]\nTITLE=Первый\n\n[SITE1]\nurl=one.html\n\n[blog3]\nTITLE=Сад\n");
    // None of these headers uses up a number, so the new profile gets BLOG2. The sections here
    // have no blank lines between them, so none is put before the new one.
    QTest::newRow("BLOG followed by other than digits is no profile")
        << QByteArray("[BLOG]\nTITLE=A\n[BLOGX]\nNAME=X\n[BLOG_2]\nNAME=Y\n[BLOG2a]\nNAME=Z\n[SITE2]\nurl=s\n")
        << u"BLOG"_s << Add << u"Новый"_s << QStringList{u"BLOG=A"_s, u"BLOG2=Новый"_s}
        << QByteArray("[BLOG]\nTITLE=A\n[BLOGX]\nNAME=X\n[BLOG_2]\nNAME=Y\n[BLOG2a]\nNAME=Z\n[SITE2]\nurl=s\n"
                      "[BLOG2]\nNAME=Новый\nURL=\nTITLE=\nRSSURL=\nEMAIL=\nKEYS=\nDSC=\n");
    // The section is added in brackets only to names that occur more than once, and only in the
    // list: the file stays as it was.
    QTest::newRow("duplicate names show their sections")
        << QByteArray("[BLOG]\nNAME=Мой блог\n[BLOG3]\nNAME=Мой блог\n[BLOG4]\nNAME=Другой\n") << u"BLOG"_s << None
        << QString() << QStringList{u"BLOG=Мой блог (BLOG)"_s, u"BLOG3=Мой блог (BLOG3)"_s, u"BLOG4=Другой"_s}
        << QByteArray("[BLOG]\nNAME=Мой блог\n[BLOG3]\nNAME=Мой блог\n[BLOG4]\nNAME=Другой\n");
}

void TestBlogProfiles::roundTrip()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, current);
    QFETCH(Change, change);
    QFETCH(QString, argument);
    QFETCH(QStringList, profiles);
    QFETCH(QByteArray, after);

    QVERIFY(TestUtil::writeFile(path(), before));
    SettingsDocument document(path());
    // load(), like the calls below that change the file, returns an optional error, so the
    // negation means success.
    QVERIFY(!document.load());
    // Skipped when the profile is already in use, as [BLOG] is after a plain load.
    if (current != document.profileSection())
        QVERIFY(!document.selectProfile(current));
    QCOMPARE(document.profileSection(), current);

    switch (change) {
    case Change::None:
        break;
    case Change::SaveCurrent: {
        BlogProfile profile = document.profile();
        // Profiles other than the first get a new title, so that their rows show a real change;
        // the first is saved as loaded.
        if (current != BlogProfile::Section)
            profile.title = u"Сохранено"_s;
        QVERIFY(!document.save(profile));
        break;
    }
    case Change::Add:
    case Change::AddCopy: {
        // The argument is the new profile's name, and an empty profile is passed unless a copy is
        // wanted.
        const Result<QString> section
            = document.addProfile(change == Change::AddCopy ? document.profile() : BlogProfile(), argument);
        QVERIFY(section);
        // Adding a profile must not switch to it.
        QCOMPARE(document.profileSection(), current);
        break;
    }
    case Change::Rename:
        QVERIFY(!document.renameProfile(argument, u"Новое имя"_s));
        break;
    case Change::Remove:
        QVERIFY(!document.removeProfile(argument));
        break;
    }

    QCOMPARE(shown(document), profiles);
    // Comparing all the bytes catches any change outside the section meant, such as a lost
    // comment, a moved key or other line ends.
    QCOMPARE(TestUtil::readFile(path()), after);
    // What was written reads back as the document has it.
    SettingsDocument again(path());
    QVERIFY(!again.load());
    QCOMPARE(shown(again), profiles);
}

void TestBlogProfiles::nameIsWrittenOnOneLine()
{
    QVERIFY(TestUtil::writeFile(path(), "[BLOG]\nTITLE=A\n"));
    SettingsDocument document(path());
    QVERIFY(!document.load());
    // Each line break becomes one blank, CRLF included, so "строки\r\n[SITE9]" is stored as
    // "строки [SITE9]". Angle brackets are kept as they are.
    const Result<QString> section = document.addProfile({}, u"<b>Два</b>\nстроки\r\n[SITE9]"_s);
    QVERIFY(section);
    QCOMPARE(TestUtil::readFile(path()),
             QByteArray("[BLOG]\nTITLE=A\n[BLOG2]\nNAME=<b>Два</b> строки [SITE9]\nURL=\nTITLE=\nRSSURL=\nEMAIL=\n"
                        "KEYS=\nDSC=\n"));
    QCOMPARE(document.profiles().last().name, u"<b>Два</b> строки [SITE9]"_s);
    // The bracketed text stays inside the NAME value and has not become a catalogue section.
    QCOMPARE(document.catalogue().size(), 0);
}

void TestBlogProfiles::firstProfileIsNotRemoved()
{
    QVERIFY(TestUtil::writeFile(path(), Three));
    SettingsDocument document(path());
    QVERIFY(!document.load());
    // Attached after loading, so only a signal caused by the refused removal would be counted.
    QSignalSpy changed(&document, &SettingsDocument::profilesChanged);
    const Status error = document.removeProfile(u"BLOG"_s);
    // Here the optional must hold an error, and it has to be checked before error->kind() reads
    // it.
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::InvalidInput);
    QCOMPARE(TestUtil::readFile(path()), Three);
    QCOMPARE(changed.size(), 0);
}

void TestBlogProfiles::unknownPreferredProfileFallsBackToTheFirst()
{
    QVERIFY(TestUtil::writeFile(path(), Three));
    SettingsDocument document(path());
    // The preference is set before load(), which applies it. The second half repeats this on the
    // same document with a section that does not exist; loading still succeeds and must go back to
    // [BLOG], not stay on BLOG3.
    document.preferProfile(u"BLOG3"_s);
    QVERIFY(!document.load());
    QCOMPARE(document.profile().title, u"Сад"_s);
    document.preferProfile(u"BLOG9"_s);
    QVERIFY(!document.load());
    QCOMPARE(document.profileSection(), BlogProfile::Section);
    QCOMPARE(document.profile().title, u"Первый"_s);
}

QTEST_GUILESS_MAIN(TestBlogProfiles)
#include "TestBlogProfiles.moc"

#include "AtomicFile.h"
#include "FileBackup.h"
#include "IniFile.h"
#include "RegularFile.h"
#include "TestUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

// The settings file's previous version kept as "Tarvelo.ini.bak" before the first write of a run.
class TestFileBackup final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstWriteOfRunKeepsPreviousVersion();
    void nothingWrittenNoBackup();
    void backupFollowsEachRun();
    void backupPathTakenByOtherIsLeftAlone_data();
    void backupPathTakenByOtherIsLeftAlone();
    void settingsFileLinkIsWrittenThrough();
    void generationsKeepTheFiveNewest();
    void generationOfAWriteIsTheFileItRead();
    void largeFileIsCopiedWhole();
    void generationOfAFileOfOneNameIsTheFileItself();
    void generationOfAFileOfOtherNamesIsACopy_data();
    void generationOfAFileOfOtherNamesIsACopy();

private:
    QString settingsPath() const { return m_dir->filePath(u"Tarvelo.ini"_s); }
    QString backup() const { return FileBackup::backupPath(settingsPath()); }
    Status saveUrl(const QString &url) const
    {
        return IniFile::writeValues(settingsPath(), u"BLOG"_s, {{u"URL"_s, url}});
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileBackup::init()
{
    FileBackup::startNewRun();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(TestUtil::writeFile(settingsPath(), "; mine\r\n[BLOG]\r\nURL=first\r\n"));
}

void TestFileBackup::cleanup()
{
    m_dir.reset();
}

void TestFileBackup::firstWriteOfRunKeepsPreviousVersion()
{
    QCOMPARE(backup(), settingsPath() + u".bak"_s);
    QVERIFY(!saveUrl(u"second"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));

    // Later writes of the same run leave the backup as the run found the file.
    QVERIFY(!saveUrl(u"third"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("; mine\r\n[BLOG]\r\nURL=third\r\n"));
    // One file, beside the settings file: no second generation, no temporary left.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({u"Tarvelo.ini"_s, u"Tarvelo.ini.bak"_s}));
}

void TestFileBackup::nothingWrittenNoBackup()
{
    QVERIFY(IniFile::load(settingsPath()));
    // A change that is refused writes nothing, so it keeps nothing either.
    const Status refused = IniFile::modify(
        settingsPath(), [](IniFile &) -> Status { return Error(Error::Kind::InvalidInput, u"no"_s); });
    QVERIFY(refused);
    QCOMPARE(refused->message(), u"no"_s);
    QVERIFY(!QFileInfo::exists(backup()));

    // A missing settings file is not created by a save, and leaves no backup.
    const QString missing = m_dir->filePath(u"missing/Tarvelo.ini"_s);
    QVERIFY(IniFile::writeValues(missing, u"BLOG"_s, {{u"URL"_s, u"x"_s}}));
    QVERIFY(!QFileInfo::exists(FileBackup::backupPath(missing)));

    // A backup made once a write comes, with the file as it was before it.
    QVERIFY(!saveUrl(u"second"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));
}

void TestFileBackup::backupFollowsEachRun()
{
    QVERIFY(TestUtil::writeFile(backup(), "older run\r\n"));
    QVERIFY(!saveUrl(u"second"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));

    FileBackup::startNewRun();
    QVERIFY(!saveUrl(u"third"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
}

void TestFileBackup::backupPathTakenByOtherIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("generation");
    QTest::newRow("link to a file") << u"link to a file"_s << 0;
    QTest::newRow("link to a missing path") << u"link to a missing path"_s << 0;
    QTest::newRow("directory") << u"directory"_s << 0;
    QTest::newRow("fifo") << u"fifo"_s << 0;
    QTest::newRow("link to a file, older generation") << u"link to a file"_s << 3;
}

void TestFileBackup::backupPathTakenByOtherIsLeftAlone()
{
    // What a shared folder may hold under the backup's name, pointing at a file of the user's.
    QFETCH(QString, kind);
    QFETCH(int, generation);
    const QString backup = FileBackup::backupPath(settingsPath(), generation);
    const QString target = m_dir->filePath(u"home/.bashrc"_s);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    if (kind == u"link to a file"_s) {
        QVERIFY(TestUtil::writeFile(target, "alias ls='ls -F'\n"));
        QVERIFY(QFile::link(target, backup));
    } else if (kind == u"link to a missing path"_s) {
        QVERIFY(QFile::link(target, backup));
    } else if (!TestUtil::makeSpecialFile(backup, kind)) {
        QSKIP("This kind of file cannot be made here");
    }
    const QByteArray targetBefore = TestUtil::readFile(target);
    const RegularFile::Kind standingBefore = RegularFile::kindOf(backup);

    QSignalSpy skipped(FileBackup::notices(), &FileBackup::Notices::skipped);
    QCOMPARE(saveUrl(u"second"_s), std::nullopt);
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
    QCOMPARE(QFileInfo::exists(target), !targetBefore.isEmpty());
    QCOMPARE(TestUtil::readFile(target), targetBefore);
    QCOMPARE(RegularFile::kindOf(backup), standingBefore);
    if (kind.startsWith(u"link"_s))
        QCOMPARE(QFileInfo(backup).symLinkTarget(), target);
    if (kind == u"directory"_s)
        QVERIFY(QDir(backup).isEmpty());
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.first().first().toString(),
             u"Резервная копия не создана: %1 — не обычный файл"_s.arg(QFileInfo(backup).fileName()));

    // Said once: later saves of the run neither try again nor repeat it.
    QCOMPARE(saveUrl(u"third"_s), std::nullopt);
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(TestUtil::readFile(target), targetBefore);
    // Nothing else was left beside the settings file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u"home"_s, u"Tarvelo.ini"_s, QFileInfo(backup).fileName()}));
}

void TestFileBackup::settingsFileLinkIsWrittenThrough()
{
    // The author's own link to a settings file kept elsewhere: written through, and backed up beside the link.
    const QString real = m_dir->filePath(u"sync/Tarvelo.ini"_s);
    QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
    QVERIFY(QFile::rename(settingsPath(), real));
    QVERIFY(QFile::link(real, settingsPath()));

    QCOMPARE(saveUrl(u"second"_s), std::nullopt);
    QVERIFY(QFileInfo(settingsPath()).isSymLink());
    QCOMPARE(TestUtil::readFile(real), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
    QVERIFY(!QFileInfo(backup()).isSymLink());
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));
    QVERIFY(!QFileInfo::exists(FileBackup::backupPath(real)));
}

void TestFileBackup::generationsKeepTheFiveNewest()
{
    // Each write that removes entries takes a generation of its own; of six, the oldest drops out.
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(TestUtil::writeFile(settingsPath(), "[BLOG]\r\nURL=v" + QByteArray::number(i) + "\r\n"));
        QCOMPARE(FileBackup::keepGeneration(settingsPath()), std::nullopt);
    }
    for (int generation = 0; generation < FileBackup::Generations; ++generation) {
        QCOMPARE(TestUtil::readFile(FileBackup::backupPath(settingsPath(), generation)),
                 "[BLOG]\r\nURL=v" + QByteArray::number(6 - generation) + "\r\n");
    }
    QCOMPARE(FileBackup::backupPath(settingsPath(), 4), settingsPath() + u".bak.4"_s);
    QVERIFY(!QFileInfo::exists(settingsPath() + u".bak.5"_s));
    // An ordinary write after them in the same run takes none.
    QVERIFY(!saveUrl(u"x"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("[BLOG]\r\nURL=v6\r\n"));
    // A new run's first write does.
    FileBackup::startNewRun();
    QVERIFY(!saveUrl(u"y"_s));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("[BLOG]\r\nURL=x\r\n"));
    QCOMPARE(TestUtil::readFile(FileBackup::backupPath(settingsPath(), 1)), QByteArray("[BLOG]\r\nURL=v6\r\n"));
}

// A write that removes entries takes its generation from the bytes it read, after its change went through.
void TestFileBackup::generationOfAWriteIsTheFileItRead()
{
    const auto setUrl = [this](const QString &url) {
        return [url](IniFile &ini) -> Status {
            ini.setValue(u"BLOG"_s, u"URL"_s, url);
            return std::nullopt;
        };
    };
    const auto generation = IniFile::Backup::Generation;
    QCOMPARE(IniFile::modify(settingsPath(), setUrl(u"second"_s), nullptr, generation), std::nullopt);
    QCOMPARE(IniFile::modify(settingsPath(), setUrl(u"third"_s), nullptr, generation), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
    QCOMPARE(TestUtil::readFile(FileBackup::backupPath(settingsPath(), 1)),
             QByteArray("; mine\r\n[BLOG]\r\nURL=first\r\n"));

    // A change that is refused writes nothing, and takes no generation either.
    const Status refused = IniFile::modify(
        settingsPath(), [](IniFile &) -> Status { return Error(Error::Kind::InvalidInput, u"no"_s); }, nullptr,
        generation);
    QVERIFY(refused);
    QVERIFY(!QFileInfo::exists(FileBackup::backupPath(settingsPath(), 2)));
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
}

// A status file may hold a hundred megabytes: its backup is copied in pieces, and must come out whole.
void TestFileBackup::largeFileIsCopiedWhole()
{
    QByteArray bytes;
    bytes.reserve(5 * 1024 * 1024 + 17);
    quint32 state = 1;
    while (bytes.size() < 5 * 1024 * 1024 + 17) {
        state = state * 1664525u + 1013904223u;
        bytes.append(char(state >> 24));
    }
    QVERIFY(TestUtil::writeFile(settingsPath(), bytes));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(settingsPath(), ownerOnly));
    const QFileDevice::Permissions permissions = QFile::permissions(settingsPath());

    QCOMPARE(FileBackup::keepPrevious(settingsPath()), std::nullopt);
    QCOMPARE(AtomicFile::write(settingsPath(), QByteArray("replaced")), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup()), bytes);
    QCOMPARE(QFile::permissions(backup()), permissions);
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("replaced"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({u"Tarvelo.ini"_s, u"Tarvelo.ini.bak"_s}));
}

namespace {

Status setUrl(const QString &path, const QString &url)
{
    return IniFile::modify(
        path,
        [url](IniFile &ini) -> Status {
            ini.setValue(u"BLOG"_s, u"URL"_s, url);
            return std::nullopt;
        },
        nullptr, IniFile::Backup::Generation);
}

} // namespace

// The write replaces the file by a rename, so the file it replaces can stay as the generation: nothing is
// copied, and the two names end up as two files.
void TestFileBackup::generationOfAFileOfOneNameIsTheFileItself()
{
    namespace fs = std::filesystem;
    const QByteArray first = TestUtil::readFile(settingsPath());
#ifdef Q_OS_UNIX
    struct stat before
    {
    };
    QCOMPARE(::stat(QFile::encodeName(settingsPath()).constData(), &before), 0);
#endif
    QCOMPARE(setUrl(settingsPath(), u"second"_s), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup()), first);
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
    QCOMPARE(fs::hard_link_count(QFileInfo(backup()).filesystemFilePath()), 1u);
    QCOMPARE(fs::hard_link_count(QFileInfo(settingsPath()).filesystemFilePath()), 1u);
    QCOMPARE(QFile::permissions(backup()), QFile::permissions(settingsPath()));
#ifdef Q_OS_UNIX
    struct stat generation
    {
    };
    QCOMPARE(::stat(QFile::encodeName(backup()).constData(), &generation), 0);
    QCOMPARE(generation.st_ino, before.st_ino);
#endif

    // A later change of the file, even one made in place, leaves the generation as it was.
    QVERIFY(TestUtil::writeFile(settingsPath(), "[BLOG]\r\nURL=by hand\r\n"));
    QCOMPARE(TestUtil::readFile(backup()), first);
    QCOMPARE(setUrl(settingsPath(), u"third"_s), std::nullopt);
    QCOMPARE(TestUtil::readFile(backup()), QByteArray("[BLOG]\r\nURL=by hand\r\n"));
    QCOMPARE(TestUtil::readFile(FileBackup::backupPath(settingsPath(), 1)), first);
    // Nothing else was left beside the settings file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({u"Tarvelo.ini"_s, u"Tarvelo.ini.bak"_s, u"Tarvelo.ini.bak.1"_s}));
}

void TestFileBackup::generationOfAFileOfOtherNamesIsACopy_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("another name of the author's") << false;
    QTest::newRow("the settings file a symbolic link") << true;
}

// A file that has other names goes on changing through them: its generation must be a copy.
void TestFileBackup::generationOfAFileOfOtherNamesIsACopy()
{
    QFETCH(bool, symbolic);
    const QString other = m_dir->filePath(u"sync/Tarvelo.ini"_s);
    QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
    const QByteArray first = TestUtil::readFile(settingsPath());
    std::error_code error;
    if (symbolic) {
        QVERIFY(QFile::rename(settingsPath(), other));
        QVERIFY(QFile::link(other, settingsPath()));
    } else {
        std::filesystem::create_hard_link(QFileInfo(settingsPath()).filesystemFilePath(),
                                          QFileInfo(other).filesystemFilePath(), error);
        if (error)
            QSKIP("No hard links here");
    }

    QCOMPARE(setUrl(settingsPath(), u"second"_s), std::nullopt);
    QCOMPARE(TestUtil::readFile(settingsPath()), QByteArray("; mine\r\n[BLOG]\r\nURL=second\r\n"));
    QVERIFY(!QFileInfo(backup()).isSymLink());
    QCOMPARE(TestUtil::readFile(backup()), first);
    QCOMPARE(std::filesystem::hard_link_count(QFileInfo(backup()).filesystemFilePath()), 1u);

    // Changed in place through its other name, the file leaves its generation alone.
    QVERIFY(TestUtil::writeFile(other, "[BLOG]\r\nURL=elsewhere\r\n"));
    QCOMPARE(TestUtil::readFile(backup()), first);
}

QTEST_APPLESS_MAIN(TestFileBackup)
#include "TestFileBackup.moc"

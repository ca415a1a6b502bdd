#include "FileBackup.h"
#include "IniFile.h"
#include "TestUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
    const Status refused = IniFile::modify(settingsPath(), [](IniFile &) -> Status {
        return Error(Error::Kind::InvalidInput, u"no"_s);
    });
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

QTEST_APPLESS_MAIN(TestFileBackup)
#include "TestFileBackup.moc"

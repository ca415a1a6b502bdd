/*
 * Tests where the settings file is looked for, where a new one would be created, and how the
 * sample and its demo pages are copied there. SettingsLocation gets its folders as arguments, so
 * the tests point it at bin and config inside a temporary folder and leave the user's real
 * settings alone. SampleSettings::create takes a source and a target path and returns an empty
 * status on success or an error whose message the tests inspect.
 */
#include "SampleSettings.h"
#include "SettingsLocation.h"
#include "TestUtil.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettingsLocation final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void searchOrder_data();
    void searchOrder();
    void fileAppearingLaterIsFound();
    void createPath_data();
    void createPath();

    void createCopiesSampleAndDemoPages();
    void createNeverReplacesAFile_data();
    void createNeverReplacesAFile();
    void createKeepsDemoPagesAlreadyThere();
    void createWithoutSampleWritesNothing();
    void createReportsUnwritableFolder();
    void installedSampleNextToBinFolder();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Creates the parent folders too, so a test can name a nested path directly. The default bytes
    // serve tests where only the file's existence matters.
    void put(const QString &relative, const QByteArray &bytes = "[BLOG]\n")
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QVERIFY(TestUtil::writeFile(path(relative), bytes));
    }
    void makeSample();

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test and each data row. It makes bin and config but no settings file, so a test
// starts from the not-found state.
void TestSettingsLocation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(path(u"bin"_s)));
    QVERIFY(QDir().mkpath(path(u"config"_s)));
}

void TestSettingsLocation::searchOrder_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("besideIsFolder");
    QTest::addColumn<bool>("inConfig");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("found");

    QTest::newRow("beside the executable wins") << true << false << true << u"bin"_s << true;
    QTest::newRow("beside the executable only") << true << false << false << u"bin"_s << true;
    QTest::newRow("configuration folder next") << false << false << true << u"config"_s << true;
    // Only a regular file counts as found; a check for mere existence would stop at bin here.
    QTest::newRow("a folder of that name beside does not count") << false << true << true << u"config"_s << true;
    // With nothing found, filePath still names a usable place, the first one searched, so callers
    // have to ask isFound to tell the cases apart.
    QTest::newRow("neither: the first place, not found") << false << false << false << u"bin"_s << false;
}

void TestSettingsLocation::searchOrder()
{
    QFETCH(bool, beside);
    QFETCH(bool, besideIsFolder);
    QFETCH(bool, inConfig);
    QFETCH(QString, expected);
    QFETCH(bool, found);
    if (beside)
        put(u"bin/Tarvelo.ini"_s);
    if (besideIsFolder)
        QVERIFY(QDir().mkpath(path(u"bin/Tarvelo.ini"_s)));
    if (inConfig)
        put(u"config/Tarvelo.ini"_s);

    // The last two arguments are the sample path and whether the program runs from its build
    // folder; neither matters for searching.
    const SettingsLocation location = SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), {}, false);
    // Both places are listed whether or not they hold a file, the executable's folder first.
    QCOMPARE(location.searchPaths(), QStringList({path(u"bin/Tarvelo.ini"_s), path(u"config/Tarvelo.ini"_s)}));
    QCOMPARE(location.filePath(), path(expected + u"/Tarvelo.ini"_s));
    QCOMPARE(location.folder(), path(expected));
    QCOMPARE(location.isFound(), found);
}

// The same const object has to give new answers as files appear, so the lookup must go to disk on
// each call and not be remembered. The second file also shows that bin takes over from config when
// it turns up later.
void TestSettingsLocation::fileAppearingLaterIsFound()
{
    const SettingsLocation location = SettingsLocation::forFolders(path(u"bin"_s), path(u"config"_s), {}, false);
    QVERIFY(!location.isFound());
    put(u"config/Tarvelo.ini"_s);
    QCOMPARE(location.filePath(), path(u"config/Tarvelo.ini"_s));
    put(u"bin/Tarvelo.ini"_s);
    QCOMPARE(location.filePath(), path(u"bin/Tarvelo.ini"_s));
}

void TestSettingsLocation::createPath_data()
{
    QTest::addColumn<bool>("runsFromBuild");
    QTest::addColumn<bool>("executableDirExists");
    QTest::addColumn<QString>("configDir");
    QTest::addColumn<QString>("expected");

    // An installed copy goes to the configuration folder even though bin exists and can be
    // written.
    QTest::newRow("installed copy") << false << true << u"config"_s << u"config"_s;
    QTest::newRow("build folder") << true << true << u"config"_s << u"bin"_s;
    QTest::newRow("build folder that cannot be written") << true << false << u"config"_s << u"config"_s;
    // Without a configuration folder the executable's folder is the only choice left, even for an
    // installed copy.
    QTest::newRow("no configuration folder") << false << true << QString() << u"bin"_s;
}

void TestSettingsLocation::createPath()
{
    QFETCH(bool, runsFromBuild);
    QFETCH(bool, executableDirExists);
    QFETCH(QString, configDir);
    QFETCH(QString, expected);
    // A folder that does not exist is not writable either; running as root, permissions would not tell.
    const QString executableDir = executableDirExists ? path(u"bin"_s) : path(u"gone"_s);
    // The word bin in the table stands for whichever executable folder the row uses.
    const QString expectedDir = expected == u"bin"_s ? executableDir : path(expected);

    const SettingsLocation location = SettingsLocation::forFolders(
        executableDir, configDir.isEmpty() ? QString() : path(configDir), path(u"sample.ini"_s), runsFromBuild);
    QCOMPARE(location.createPath(), expectedDir + u"/Tarvelo.ini"_s);
    // No sample.ini was written, so the path is handed back as given, without a check that the
    // file exists.
    QCOMPARE(location.samplePath(), path(u"sample.ini"_s));
}

// Lays out a sample as create expects it, with the demo folder beside the ini file. The leading
// comment and the CRLF line ends let a byte comparison tell a plain copy from a file that was
// parsed and written anew.
void TestSettingsLocation::makeSample()
{
    put(u"share/Tarvelo.ini"_s, "; sample\r\n[BLOG]\r\nURL=http://blog.example/\r\n");
    put(u"share/demo/index.html"_s, "<!DOCTYPE html><title>demo</title>");
    put(u"share/demo/img/logo.svg"_s, "<svg/>");
}

void TestSettingsLocation::createCopiesSampleAndDemoPages()
{
    makeSample();
    // config/new does not exist yet, so create has to make the target's folder as well.
    const QString target = path(u"config/new/Tarvelo.ini"_s);
    QCOMPARE(SampleSettings::create(path(u"share/Tarvelo.ini"_s), target), std::nullopt);

    // Compared as bytes, so comments and line ends must survive the copy.
    QCOMPARE(TestUtil::readFile(target), TestUtil::readFile(path(u"share/Tarvelo.ini"_s)));
    QCOMPARE(TestUtil::readFile(path(u"config/new/demo/index.html"_s)),
             QByteArray("<!DOCTYPE html><title>demo</title>"));
    QCOMPARE(TestUtil::readFile(path(u"config/new/demo/img/logo.svg"_s)), QByteArray("<svg/>"));
}

void TestSettingsLocation::createNeverReplacesAFile_data()
{
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("file") << false;
    QTest::newRow("folder of that name") << true;
}

void TestSettingsLocation::createNeverReplacesAFile()
{
    QFETCH(bool, asFolder);
    makeSample();
    if (asFolder)
        QVERIFY(QDir().mkpath(path(u"config/Tarvelo.ini"_s)));
    else
        put(u"config/Tarvelo.ini"_s, "[BLOG]\nURL=mine\n");

    const Status error = SampleSettings::create(path(u"share/Tarvelo.ini"_s), path(u"config/Tarvelo.ini"_s));
    QVERIFY(error);
    // The text looked for is Russian for "already exists", so rewording the message breaks this
    // check.
    QVERIFY2(error->message().contains(u"уже есть"_s), qPrintable(error->message()));
    if (!asFolder)
        QCOMPARE(TestUtil::readFile(path(u"config/Tarvelo.ini"_s)), QByteArray("[BLOG]\nURL=mine\n"));
    // The refusal must come before any demo page is copied, or a failed call would leave pages
    // behind.
    QVERIFY(!QFileInfo::exists(path(u"config/demo"_s)));
}

void TestSettingsLocation::createKeepsDemoPagesAlreadyThere()
{
    makeSample();
    // Demo pages are decided file by file: the edited index.html stays while the missing logo.svg
    // is still added. Skipping the whole folder because it exists would fail the last check.
    put(u"config/demo/index.html"_s, "edited by the user");
    QCOMPARE(SampleSettings::create(path(u"share/Tarvelo.ini"_s), path(u"config/Tarvelo.ini"_s)), std::nullopt);
    QCOMPARE(TestUtil::readFile(path(u"config/demo/index.html"_s)), QByteArray("edited by the user"));
    QCOMPARE(TestUtil::readFile(path(u"config/demo/img/logo.svg"_s)), QByteArray("<svg/>"));
}

void TestSettingsLocation::createWithoutSampleWritesNothing()
{
    // Covers no sample path at all and a path with no file behind it, since makeSample is not
    // called here. Both rounds can share one target because neither may write anything.
    for (const QString &sample : {QString(), path(u"share/Tarvelo.ini"_s)}) {
        const Status error = SampleSettings::create(sample, path(u"config/Tarvelo.ini"_s));
        QVERIFY(error);
        QVERIFY2(error->message().contains(u"не найден"_s), qPrintable(error->message()));
        QVERIFY(QDir(path(u"config"_s)).isEmpty());
    }
}

void TestSettingsLocation::createReportsUnwritableFolder()
{
    makeSample();
    // A file where the target's folder would be: no folder can be made there, root or not.
    put(u"blocker"_s, "x");
    const Status error = SampleSettings::create(path(u"share/Tarvelo.ini"_s), path(u"blocker/Tarvelo.ini"_s));
    QVERIFY(error);
    // The message must name the folder that could not be made, written with the platform's own
    // separators.
    QVERIFY2(error->message().contains(QDir::toNativeSeparators(path(u"blocker"_s))), qPrintable(error->message()));
    // The file in the way must survive the attempt untouched.
    QCOMPARE(TestUtil::readFile(path(u"blocker"_s)), QByteArray("x"));
}

void TestSettingsLocation::installedSampleNextToBinFolder()
{
    put(u"prefix/share/tarvelo/Tarvelo.ini"_s);
    QVERIFY(QDir().mkpath(path(u"prefix/bin"_s)));
    // Compared as strings, so the result must be a cleaned path: one that still contained
    // bin/../share would not match.
    QCOMPARE(SampleSettings::installedSamplePath(path(u"prefix/bin"_s)), path(u"prefix/share/tarvelo/Tarvelo.ini"_s));
    // Without share/tarvelo beside it, only the system's data folders are left.
    QCOMPARE(SampleSettings::installedSamplePath(path(u"bin"_s)),
             QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"tarvelo/Tarvelo.ini"_s));
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "TestSettingsLocation.moc"

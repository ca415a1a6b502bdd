#include "BrowserStorageLimit.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Writes #mb= mebibytes of random bytes (incompressible, as an attacker would pick) into IndexedDB, one
// transaction per mebibyte, or with #count reports how many it holds; the title says when it is done.
const QByteArray WritingPage = R"(<!doctype html><html><body><script>
const args = new URLSearchParams(location.hash.slice(1));
const open = indexedDB.open('fill', 1);
open.onupgradeneeded = () => open.result.createObjectStore('s');
open.onsuccess = () => {
  const db = open.result;
  if (args.has('count')) {
    const req = db.transaction('s').objectStore('s').count();
    req.onsuccess = () => { document.title = 'count ' + req.result; };
    return;
  }
  const total = Number(args.get('mb'));
  let written = 0;
  const next = () => {
    if (written >= total) { document.title = 'done'; return; }
    const chunk = new Uint8Array(1024 * 1024);
    for (let i = 0; i < chunk.length; i += 65536)
      crypto.getRandomValues(chunk.subarray(i, i + 65536));
    const tx = db.transaction('s', 'readwrite');
    tx.objectStore('s').put(chunk, written);
    tx.oncomplete = () => { ++written; next(); };
    tx.onerror = () => { document.title = 'failed'; };
  };
  next();
};
document.cookie = 'login=kept; max-age=86400';
</script></body></html>)";

} // namespace

// The pruning against what the engine really writes: two sites fill IndexedDB in a disk-based profile,
// with a small limit standing in for the real one. Each page runs in a process of its own, as in separate
// runs of the program, so each finds the folder as the engine left it on disk.
class TestBrowserStorageLimit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oldestSiteGoesFirst();
    void withinLimitNothingIsRemoved();

private:
    // Runs the writing page of `server` with `what` ("mb=<n>" or "count") in a profile at `storagePath`
    // until its title begins with `doneTitle`; returns the title.
    QString runPage(const QString &storagePath, TestHttpServer &server, const QString &what,
                    const QString &doneTitle);
    // Fills the storage folder: site A writes first, site B later.
    bool fillTwoSites(const QString &storagePath, int mbEach);

    TestHttpServer m_siteA;
    TestHttpServer m_siteB;
};

void TestBrowserStorageLimit::initTestCase()
{
    QVERIFY(m_siteA.listen());
    QVERIFY(m_siteB.listen());
    m_siteA.setPage(u"/write"_s, WritingPage);
    m_siteB.setPage(u"/write"_s, WritingPage);
}

QString TestBrowserStorageLimit::runPage(const QString &storagePath, TestHttpServer &server, const QString &what,
                                         const QString &doneTitle)
{
    QUrl url = server.url(u"/write"_s);
    url.setFragment(what);
    QProcess runner;
    runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runner.start(QStringLiteral(STORAGE_PAGE_RUNNER), {storagePath, url.toString(), doneTitle});
    // The servers answer from this process's event loop.
    if (!QTest::qWaitFor([&] { return runner.state() == QProcess::NotRunning; }, 180000)) {
        runner.kill();
        runner.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(runner.readAllStandardOutput()).trimmed();
}

bool TestBrowserStorageLimit::fillTwoSites(const QString &storagePath, int mbEach)
{
    const QString mb = u"mb="_s + QString::number(mbEach);
    if (runPage(storagePath, m_siteA, mb, u"done"_s) != u"done"_s)
        return false;
    // Site B's data must be the newer by the file clock.
    QTest::qWait(1100);
    return runPage(storagePath, m_siteB, mb, u"done"_s) == u"done"_s;
}

void TestBrowserStorageLimit::oldestSiteGoesFirst()
{
    QTemporaryDir dir;
    const QString storage = dir.filePath(u"browser"_s);
    QVERIFY(fillTwoSites(storage, 12));
    const qint64 written = BrowserStorageLimit::folderSize(storage);
    QVERIFY2(written > 24 * MiB, qPrintable(QString::number(written)));

    // Room for one site's data but not for both.
    const BrowserStorageLimit limit(storage, 20 * MiB);
    const BrowserStorageLimit::Pass pass = limit.prune();
    QCOMPARE(pass.sizeBefore, written);
    QVERIFY2(pass.sizeAfter <= 20 * MiB, qPrintable(QString::number(pass.sizeAfter)));
    QCOMPARE(BrowserStorageLimit::folderSize(storage), pass.sizeAfter);
    const QString siteA = u"_%1"_s.arg(m_siteA.url(u"/"_s).port());
    const QString siteB = u"_%1"_s.arg(m_siteB.url(u"/"_s).port());
    QVERIFY2(!pass.removed.isEmpty(), "nothing removed");
    for (const QString &removed : pass.removed) {
        QVERIFY2(removed.contains(siteA), qPrintable(pass.removed.join(u", "_s)));
        QVERIFY2(!removed.contains(siteB), qPrintable(pass.removed.join(u", "_s)));
    }

    // The engine opens the pruned folder as it is: the newer site keeps its data and its cookie, the
    // older starts empty.
    QCOMPARE(runPage(storage, m_siteB, u"count"_s, u"count"_s), u"count 12"_s);
    QCOMPARE(runPage(storage, m_siteA, u"count"_s, u"count"_s), u"count 0"_s);
    m_siteB.setPage(u"/cookie"_s, "<!doctype html><script>document.title = 'cookie ' + document.cookie;</script>");
    QUrl cookieUrl = m_siteB.url(u"/cookie"_s);
    QProcess runner;
    runner.start(QStringLiteral(STORAGE_PAGE_RUNNER), {storage, cookieUrl.toString(), u"cookie"_s});
    QVERIFY(QTest::qWaitFor([&] { return runner.state() == QProcess::NotRunning; }, 180000));
    QCOMPARE(QString::fromLocal8Bit(runner.readAllStandardOutput()).trimmed(), u"cookie login=kept"_s);
}

void TestBrowserStorageLimit::withinLimitNothingIsRemoved()
{
    QTemporaryDir dir;
    const QString storage = dir.filePath(u"browser"_s);
    QVERIFY(fillTwoSites(storage, 2));
    const qint64 written = BrowserStorageLimit::folderSize(storage);
    QVERIFY(written > 4 * MiB);
    const BrowserStorageLimit::Pass pass = BrowserStorageLimit(storage, written).prune();
    QVERIFY(pass.removed.isEmpty());
    QCOMPARE(pass.sizeAfter, written);
    QCOMPARE(BrowserStorageLimit::folderSize(storage), written);
}

TARVELO_TEST_MAIN(TestBrowserStorageLimit)
#include "TestBrowserStorageLimit.moc"

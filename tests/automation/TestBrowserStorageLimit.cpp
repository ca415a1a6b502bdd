#include "BrowserStorageLimit.h"
#include "BrowserStorageWatch.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Writes #mb= mebibytes of random bytes (incompressible, as an attacker would pick) into IndexedDB, one
// transaction per mebibyte, or with #store=local into local storage, one item per mebibyte; with #count it
// reports how many it holds. The title says when it is done.
const QByteArray WritingPage = R"(<!doctype html><html><body><script>
const args = new URLSearchParams(location.hash.slice(1));
const total = Number(args.get('mb'));
const randomChunk = () => {
  const chunk = new Uint8Array(1024 * 1024);
  for (let i = 0; i < chunk.length; i += 65536)
    crypto.getRandomValues(chunk.subarray(i, i + 65536));
  return chunk;
};
if (args.get('store') === 'local') {
  if (args.has('count')) {
    document.title = 'count ' + localStorage.length;
  } else {
    // One byte a character: local storage keeps such text as it is.
    for (let written = 0; written < total; ++written) {
      const chunk = randomChunk();
      let text = '';
      for (let i = 0; i < chunk.length; i += 8192)
        text += String.fromCharCode.apply(null, chunk.subarray(i, i + 8192));
      localStorage.setItem('item' + written, text);
    }
    document.title = 'done';
  }
} else {
  const open = indexedDB.open('fill', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('s');
  open.onsuccess = () => {
    const db = open.result;
    if (args.has('count')) {
      const req = db.transaction('s').objectStore('s').count();
      req.onsuccess = () => { document.title = 'count ' + req.result; };
      return;
    }
    let written = 0;
    const next = () => {
      if (written >= total) { document.title = 'done'; return; }
      const tx = db.transaction('s', 'readwrite');
      tx.objectStore('s').put(randomChunk(), written);
      tx.oncomplete = () => { ++written; next(); };
      tx.onerror = () => { document.title = 'failed'; };
    };
    next();
  };
}
document.cookie = 'login=kept; max-age=86400';
</script></body></html>)";

} // namespace

// The pruning against what the engine really writes: sites fill IndexedDB or local storage in a disk-based
// profile, with a small limit standing in for the real one. For the pass at start, each page runs in a
// process of its own, as in separate runs of the program, so each finds the folder as the engine left it
// on disk; the pass while the program runs is watched in this process.
class TestBrowserStorageLimit final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oldestSiteGoesFirst();
    void withinLimitNothingIsRemoved();
    void localStorageOfSeveralSitesGoes();
    void prunedWhileRunning_data();
    void prunedWhileRunning();

private:
    // Runs the writing page of `server` with `what` ("mb=<n>" or "count") in a profile at `storagePath`
    // until its title begins with `doneTitle`; returns the title.
    QString runPage(const QString &storagePath, TestHttpServer &server, const QString &what, const QString &doneTitle);
    // Fills the storage folder: site A writes first, site B later.
    bool fillTwoSites(const QString &storagePath, int mbEach);

    // What the pruned folder leaves: each site's count of items in `store`, and site B's cookie.
    QString leftInEachSite(const QString &storagePath, const QString &store);

    TestHttpServer m_siteA;
    TestHttpServer m_siteB;
    TestHttpServer m_siteC;
};

void TestBrowserStorageLimit::initTestCase()
{
    QVERIFY(m_siteA.listen());
    QVERIFY(m_siteB.listen());
    QVERIFY(m_siteC.listen());
    for (TestHttpServer *site : {&m_siteA, &m_siteB, &m_siteC}) {
        site->setPage(u"/write"_s, WritingPage);
        site->setPage(u"/cookie"_s, "<!doctype html><script>document.title = 'cookie ' + document.cookie;</script>");
    }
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

QString TestBrowserStorageLimit::leftInEachSite(const QString &storagePath, const QString &store)
{
    QStringList left;
    for (TestHttpServer *site : {&m_siteA, &m_siteB, &m_siteC})
        left.append(runPage(storagePath, *site, u"count&store="_s + store, u"count"_s));
    QProcess runner;
    runner.start(QStringLiteral(STORAGE_PAGE_RUNNER), {storagePath, m_siteB.url(u"/cookie"_s).toString(), u"cookie"_s});
    if (QTest::qWaitFor([&] { return runner.state() == QProcess::NotRunning; }, 180000))
        left.append(QString::fromLocal8Bit(runner.readAllStandardOutput()).trimmed());
    return left.join(u", "_s);
}

// Local storage is one database for all sites, which no site's limit of 10 MB keeps small: many sites
// together fill it.
void TestBrowserStorageLimit::localStorageOfSeveralSitesGoes()
{
    QTemporaryDir dir;
    const QString storage = dir.filePath(u"browser"_s);
    for (TestHttpServer *site : {&m_siteA, &m_siteB, &m_siteC})
        QCOMPARE(runPage(storage, *site, u"mb=4&store=local"_s, u"done"_s), u"done"_s);
    const qint64 written = BrowserStorageLimit::folderSize(storage);
    QVERIFY2(written > 12 * MiB, qPrintable(QString::number(written)));
    QCOMPARE(leftInEachSite(storage, u"local"_s), u"count 4, count 4, count 4, cookie login=kept"_s);

    const BrowserStorageLimit::Pass pass = BrowserStorageLimit(storage, 8 * MiB).prune();
    QVERIFY2(pass.sizeAfter <= 8 * MiB, qPrintable(QString::number(pass.sizeAfter)));
    QVERIFY2(pass.removed.contains(u"Local Storage"_s), qPrintable(pass.removed.join(u", "_s)));
    QCOMPARE(leftInEachSite(storage, u"local"_s), u"count 0, count 0, count 0, cookie login=kept"_s);
}

void TestBrowserStorageLimit::prunedWhileRunning_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("folder");
    QTest::newRow("local storage") << u"local"_s << u"Local Storage"_s;
    QTest::newRow("IndexedDB") << u"indexeddb"_s << u"IndexedDB/"_s;
}

// Within one run, a pass follows soon after the sites have written: long before the periodic one.
void TestBrowserStorageLimit::prunedWhileRunning()
{
    QFETCH(QString, store);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString storage = dir.filePath(u"browser"_s);
    BrowserStorageWatch watch(BrowserStorageLimit(storage, 8 * MiB));
    QSignalSpy checked(&watch, &BrowserStorageWatch::checked);
    const auto firstRemoval = [&]() -> std::optional<BrowserStorageLimit::Pass> {
        for (const QList<QVariant> &args : std::as_const(checked)) {
            const auto pass = args.first().value<BrowserStorageLimit::Pass>();
            if (!pass.removed.isEmpty())
                return pass;
        }
        return std::nullopt;
    };
    {
        QWebEngineProfile profile(u"storage-watch-test"_s);
        profile.setPersistentStoragePath(storage);
        for (TestHttpServer *site : {&m_siteA, &m_siteB, &m_siteC}) {
            QWebEnginePage page(&profile);
            QUrl url = site->url(u"/write"_s);
            url.setFragment(u"mb=4&store="_s + store);
            QVERIFY(TestUtil::loadSync(&page, url));
            QTRY_COMPARE_WITH_TIMEOUT(page.title(), u"done"_s, 60000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(firstRemoval(), BrowserStorageWatch::PeriodMs / 2);
    }
    const BrowserStorageLimit::Pass pass = *firstRemoval();
    QVERIFY2(pass.sizeAfter <= 8 * MiB, qPrintable(QString::number(pass.sizeAfter)));
    QVERIFY2(std::any_of(pass.removed.cbegin(), pass.removed.cend(),
                         [&](const QString &removed) { return removed.startsWith(folder); }),
             qPrintable(pass.removed.join(u", "_s)));
}

TARVELO_TEST_MAIN(TestBrowserStorageLimit)
#include "TestBrowserStorageLimit.moc"

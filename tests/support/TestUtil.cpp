#include "TestUtil.h"

#include <QAbstractItemView>
#include <QFile>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTranslator>
#include <QWebEnginePage>

#include <QDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace TestUtil {

void prepareEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    // The platform is read when the application object is built, so this has to run before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // No GPU here, and no network: keep Chromium from looking for either.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--disable-gpu --disable-background-networking --disable-component-update");
}

void useRussian()
{
    // Needs an application object: the translator is owned by it and installed into it.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Built into the program's resources; a test that does not link them has no plural texts of its own.
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(u":/i18n/tarvelo_ru.qm"_s))
        QCoreApplication::installTranslator(plurals);
}

QString dataPath(const QString &relative)
{
    return QStringLiteral(TARVELO_TEST_DATA_DIR "/") + relative;
}

bool waitForMainBrowser(const QWidget &window, int timeoutMs)
{
    const auto *view = window.findChild<QWidget *>(u"WebBrowser"_s);
    // Asking the view for its page would make one of the engine's default profile.
    return view
        && QTest::qWaitFor([view] { return view->findChild<QWebEnginePage *>(QString(), Qt::FindDirectChildrenOnly); },
                           timeoutMs);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool withFileSizeLimit(qint64 bytes, const std::function<void()> &body)
{
    // By default this signal ends the process, which would take the test run with it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return false;
    // Just the soft limit is lowered; the hard one stays, so the process may raise the limit back
    // afterwards without special rights.
    rlimit small = saved;
    small.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return false;
    body();
    setrlimit(RLIMIT_FSIZE, &saved);
    return true;
}

bool makeSpecialFile(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(path);
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
#endif
    return false;
}

QString shownText(const QString &text, Qt::TextFormat format)
{
    // Formats other than these two, plain text among them, come back unchanged.
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    // Parsing builds no layout, so an <img> is never fetched.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QVariant evaluateJavaScriptSync(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    // The answer is delivered through the event loop, which this wait keeps running. After 20
    // seconds without one the result is an invalid QVariant and a warning is logged.
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        qWarning("evaluateJavaScriptSync: no answer from the page");
    return result;
}

bool authorClicks(QWidget *view, QWebEnginePage *page, QPoint point)
{
    // The listener sits on the window in the capture phase, so it counts a press before the page's
    // own handlers can stop it. Events made by scripts are not trusted and do not count.
    evaluateJavaScriptSync(page,
                           QStringLiteral("window.trustedClicks = 0; addEventListener('pointerdown', "
                                          "e => { if (e.isTrusted) ++trustedClicks; }, true); 0"));
    // Input sent before the page's first frame is drawn misses it: clicked again until it lands.
    return QTest::qWaitFor(
        [&] {
            // The page may receive more than one click, so `point` should be a place where a
            // repeated click does no harm to the test.
            QTest::mouseClick(view, Qt::LeftButton, {}, point);
            return evaluateJavaScriptSync(page, QStringLiteral("window.trustedClicks")).toInt() > 0;
        },
        20000);
}

bool loadSync(QWebEnginePage *page, const QUrl &url)
{
    // The spy is set up before the load starts, so an early finish is not missed.
    QSignalSpy spy(page, &QWebEnginePage::loadFinished);
    page->load(url);
    if (!spy.wait(30000))
        return false;
    return spy.takeFirst().value(0).toBool();
}

bool setHtmlSync(QWebEnginePage *page, const QString &html, const QUrl &baseUrl)
{
    QSignalSpy spy(page, &QWebEnginePage::loadFinished);
    page->setHtml(html, baseUrl);
    if (!spy.wait(30000))
        return false;
    return spy.takeFirst().value(0).toBool();
}

void selectOnly(QAbstractItemView *view, int row)
{
    // Rows widens the selection from column 0 to the whole row.
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace TestUtil

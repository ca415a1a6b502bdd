#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <functional>

class QAbstractItemView;
class QWebEnginePage;
class QWidget;

namespace TestUtil {

// Test mode for standard paths, the offscreen platform unless one is chosen, and, for a test run as root,
// Chromium's sandbox switched off for this process only (Chromium refuses to start as root with it).
void prepareEnvironment();

// The program's own texts as written, in Russian with its plural forms and dates, whatever the machine's
// language: what the window shows without --lang on a Russian system.
void useRussian();

QString dataPath(const QString &relative);

// The main window makes its browser's page once it has first been painted; waits until the shown `window`
// has done so. False when it has not within `timeoutMs`.
bool waitForMainBrowser(const QWidget &window, int timeoutMs = 10000);

// Whole-file reads and writes for fixtures: empty bytes when the file cannot be read, false when it
// cannot be written in full.
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

// Puts something other than a regular file at `path`: "fifo" (mkfifo), "directory", or "device" (a symbolic
// link to /dev/null). Returns false when that kind cannot be made here.
bool makeSpecialFile(const QString &path, const QString &kind);
// Runs `body` while the process may not write a file beyond `bytes`: a write refused even to root. The
// signal such a write raises is ignored, so the write fails with "Файл слишком велик" instead. False when
// the limit cannot be set.
bool withFileSizeLimit(qint64 bytes, const std::function<void()> &body);
// The text a label, tooltip or message box with `text` in `format` shows: markup is rendered away when
// the widget takes the text as rich text (Qt::AutoText guesses). Images named in it are not loaded.
QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText);

// Makes `row` the view's current row and its only selected one. The view's own setCurrentIndex takes the
// keys held down into account, and a shortcut that QTest's key click triggered can leave Ctrl recorded
// as held: the row would join the selection.
void selectOnly(QAbstractItemView *view, int row);

// Runs `script` in the page's main world and waits for its result.
QVariant evaluateJavaScriptSync(QWebEnginePage *page, const QString &script);

// Clicks `view` (a web view's focus proxy) at `point` with real input events until its page has seen a
// trusted click: what a page takes for the author's own action. False when the page never sees one.
bool authorClicks(QWidget *view, QWebEnginePage *page, QPoint point);

// Loads the page and waits for loadFinished; returns its ok argument (false on time-out too).
bool loadSync(QWebEnginePage *page, const QUrl &url);
bool setHtmlSync(QWebEnginePage *page, const QString &html,
                 const QUrl &baseUrl = QUrl(QStringLiteral("http://127.0.0.1/")));

} // namespace TestUtil

#define TARVELO_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestUtil::prepareEnvironment();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestUtil::useRussian();                                                                                        \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

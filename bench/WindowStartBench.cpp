// Starts the real main window on settings files of growing size and prints how long it takes from the
// window's construction until it is shown and idle. Two floors are measured in the same run:
// - a bare window with two empty web views in tabs, the least a window of this kind costs to show; the
//   smallest file's start is held against it from a fresh process's start until its window is first
//   painted, which is the start the author waits for (goal: ratio at most 1). In this process, where the
//   browser engine is already up, the two empty views cost next to nothing; that ratio is shown as well;
// - libinih's bare parse of each file: what the catalogue adds to the start over the smallest file is held
//   against it (goal: ratio at most 0.5), and 10,000 to 100,000 sections should grow about tenfold.
//   WindowStartBench [sections...]

#include "BenchUtil.h"
#include "TestUtil.h"
#include "window/uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>

using BenchUtil::catalogue;
using namespace Qt::StringLiterals;

namespace {

struct Start
{
    double construct = 1e30, show = 1e30;
    double total() const { return construct + show; }
};

// The best of five starts of the window `make` builds.
Start bestStart(const std::function<std::unique_ptr<QWidget>()> &make)
{
    Start best;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> window = make();
        const double construct = timer.nsecsElapsed() / 1e6;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
        QCoreApplication::processEvents();
        const double shown = timer.nsecsElapsed() / 1e6 - construct;
        if (construct + shown < best.total())
            best = {construct, shown};
        window.reset();
        QCoreApplication::processEvents();
    }
    return best;
}

std::unique_ptr<QWidget> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWebEngineView, QStringLiteral("one"));
    tabs->addTab(new QWebEngineView, QStringLiteral("two"));
    window->setCentralWidget(tabs);
    window->resize(900, 600);
    return window;
}

// Notes the first paint of any widget of the window it watches.
class FirstPaint final : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// A child run: `--cold bare` or `--cold window <settings file>`. Builds that window in a fresh process, shows
// it, and writes "painted" once it is exposed and painted. Work the window leaves for later is not waited for.
int coldChild(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window = QByteArray(argv[2]) == "bare"
        ? bareWindow()
        : std::make_unique<TfrmMain>(QString::fromLocal8Bit(argv[argc - 1]));
    FirstPaint paint;
    app.installEventFilter(&paint);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitFor([&paint] { return paint.painted; }))
        return 1;
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    return 0;
}

// From a fresh process's start until its window is painted: the fastest of `runs` starts.
double coldStartMs(const QStringList &arguments, int runs = 7)
{
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), arguments);
        while (!child.canReadLine() && child.waitForReadyRead(30000)) { }
        const double ms = timer.nsecsElapsed() / 1e6;
        const bool painted = child.readLine().startsWith("painted");
        child.waitForFinished(30000);
        if (!painted)
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    if (argc >= 3 && QByteArray(argv[1]) == "--cold")
        return coldChild(argc, argv);
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {50, 10000, 100000};

    // Warms the browser engine up, so that neither column pays for its first start.
    bestStart(bareWindow);
    const Start bare = bestStart(bareWindow);
    std::printf("bare window with two web views: %.1f ms (construct %.1f, show %.1f)\n", bare.total(), bare.construct,
                bare.show);

    QTemporaryDir dir;
    std::printf("%10s %14s %10s %10s %10s %10s %8s\n", "sections", "construct ms", "show ms", "total ms", "added ms",
                "libinih ms", "ratio");
    double smallest = -1, added10k = -1, coldSmallest = -1;
    for (int sections : sizes) {
        const QString path = dir.filePath(QStringLiteral("Tarvelo-%1.ini").arg(sections));
        if (!TestUtil::writeFile(path, catalogue(sections)))
            return 1;
        const Start best = bestStart([&path] { return std::make_unique<TfrmMain>(path); });
        if (best.total() >= 1e30)
            return 1;
        if (smallest < 0) {
            smallest = best.total();
            std::printf("%10d %14.1f %10.1f %10.1f %10s %10s %8s   (%.2fx the bare window, engine up)\n", sections,
                        best.construct, best.show, best.total(), "-", "-", "-", best.total() / bare.total());
            const double coldBare = coldStartMs({u"--cold"_s, u"bare"_s});
            const double coldWindow = coldStartMs({u"--cold"_s, u"window"_s, path});
            if (coldBare > 0 && coldWindow > 0)
                std::printf("from a fresh process to the painted window: bare %.1f ms, this window %.1f ms "
                            "(%.2fx; goal at most 1)\n",
                            coldBare, coldWindow, coldWindow / coldBare);
            coldSmallest = coldWindow;
            continue;
        }
        // What the catalogue adds to the start, against a bare parse of the same file.
        const double added = best.total() - smallest;
        const double inih = BenchUtil::inihParseMs(path, sections);
        if (inih > 0)
            std::printf("%10d %14.1f %10.1f %10.1f %10.1f %10.1f %8.2f\n", sections, best.construct, best.show,
                        best.total(), added, inih, added / inih);
        else
            std::printf("%10d %14.1f %10.1f %10.1f %10.1f %10s %8s\n", sections, best.construct, best.show,
                        best.total(), added, "-", "-");
        // The same from a fresh process, where nothing of the file is cached in the program yet.
        const double cold = coldSmallest > 0 ? coldStartMs({u"--cold"_s, u"window"_s, path}, 5) : -1;
        if (cold > 0 && inih > 0)
            std::printf("%10s from a fresh process: %.1f ms, %.1f ms more than the smallest (%.2fx libinih)\n", "",
                        cold, cold - coldSmallest, (cold - coldSmallest) / inih);
        if (sections == 10000)
            added10k = added;
        if (sections == 100000 && added10k > 0)
            std::printf("100,000 / 10,000 growth of the added time: %.1f (at most 11)\n", added / added10k);
        std::fflush(stdout);
    }
    return 0;
}

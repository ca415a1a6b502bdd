// Starts the real main window on settings files of growing size and prints how long it takes from the
// window's construction until it is shown and idle, so the catalogue's share of the start shows as the
// difference to the smallest file.
//   WindowStartBench [sections...]

#include "BenchUtil.h"
#include "TestUtil.h"
#include "window/uMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using BenchUtil::catalogue;

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {50, 10000, 100000};

    QTemporaryDir dir;
    std::printf("%10s %14s %10s %10s\n", "sections", "construct ms", "show ms", "total ms");
    for (int sections : sizes) {
        const QString path = dir.filePath(QStringLiteral("Tarvelo-%1.ini").arg(sections));
        if (!TestUtil::writeFile(path, catalogue(sections)))
            return 1;
        double best[2] = {1e30, 1e30};
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            auto window = std::make_unique<TfrmMain>(path);
            const double construct = timer.nsecsElapsed() / 1e6;
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                return 1;
            QCoreApplication::processEvents();
            const double shown = timer.nsecsElapsed() / 1e6 - construct;
            if (construct + shown < best[0] + best[1]) {
                best[0] = construct;
                best[1] = shown;
            }
            window.reset();
            QCoreApplication::processEvents();
        }
        std::printf("%10d %14.1f %10.1f %10.1f\n", sections, best[0], best[1], best[0] + best[1]);
        std::fflush(stdout);
    }
    return 0;
}

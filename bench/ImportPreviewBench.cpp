// Opens the catalogue import's preview on an incoming file of many entries, half of them in the settings
// file already, and scrolls it through: prints how long reading, weighing and opening take, and the longest
// single scroll step (paint included) beside the 50 ms an author would notice as a stall.
//   ImportPreviewBench [entries]

#include "BenchUtil.h"
#include "CatalogueImport.h"
#include "IniFile.h"
#include "TestUtil.h"
#include "catalogue/ImportPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cstdio>

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    QTemporaryDir dir;
    const QString incomingPath = dir.filePath(QStringLiteral("incoming.ini"));
    if (!TestUtil::writeFile(incomingPath, BenchUtil::catalogue(entries)))
        return 1;
    const IniFile current = IniFile::fromBytes(BenchUtil::catalogue(entries / 2));

    QElapsedTimer timer;
    timer.start();
    const Result<IniFile> incoming = CatalogueImport::read(incomingPath);
    if (!incoming)
        return 1;
    const double readMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QList<CatalogueImport::Entry> weighed = CatalogueImport::weigh(*incoming, current);
    const double weighMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    ImportPreview preview(incomingPath, std::move(weighed), nullptr);
    preview.setAttribute(Qt::WA_DeleteOnClose, false);
    preview.show();
    if (!QTest::qWaitForWindowExposed(&preview))
        return 1;
    QCoreApplication::processEvents();
    const double openMs = timer.nsecsElapsed() / 1e6;

    auto *view = preview.findChild<QTreeView *>(QStringLiteral("tvImport"));
    QScrollBar *bar = view->verticalScrollBar();
    QList<double> steps;
    for (int value = 0; value <= bar->maximum(); value += bar->pageStep()) {
        timer.restart();
        bar->setValue(value);
        view->viewport()->repaint();
        steps.append(timer.nsecsElapsed() / 1e6);
    }
    timer.restart();
    bar->setValue(0);
    view->viewport()->repaint();
    steps.append(timer.nsecsElapsed() / 1e6);

    std::printf("%8s %9s %10s %9s %8s %15s %16s %9s\n", "entries", "read ms", "weigh ms", "open ms", "steps",
                "median step ms", "longest step ms", "floor ms");
    std::printf("%8d %9.1f %10.1f %9.1f %8lld %15.2f %16.2f %9d\n", entries, readMs, weighMs, openMs,
                static_cast<long long>(steps.size()), BenchUtil::median(steps), BenchUtil::worst(steps), 50);
    return 0;
}

// Loads and lists catalogues of growing size the way the main window does, and prints the times. The cost
// should grow linearly: the 100,000-section run within 11 times the 10,000 one. With libinih installed, a
// bare parse of each file by that C parser is printed beside it, with the window path's ratio to it: the
// goal is that 100,000 sections cost the window no more than that parse (ratio at most 1).
//
// Between runs the C library hands the freed memory of a large catalogue back to the system, so every run
// at 100,000 sections pays for fresh pages again; on a virtual machine, where page faults are dear, that
// shows as growth above linear. To see the steady state of a long-running program, keep freed memory:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=1000000000:glibc.malloc.mmap_threshold=1000000000 CatalogueBench

#include "AgregatorList.h"
#include "BenchUtil.h"
#include "CatalogueEditor.h"
#include "IniFile.h"
#include "catalogue/AgregatorListModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

using BenchUtil::catalogue;
using BenchUtil::inihParseMs;

namespace {

struct Times
{
    double read = 0, catalogue = 0, show = 0;
    double total() const { return read + catalogue + show; }
};

constexpr int Runs = 5;

// Best of five runs of read file + build catalogue + show it in a list view.
Times loadAndShow(const QString &path, QTreeView &view, AgregatorListModel &model)
{
    Times best{1e30, 0, 0};
    for (int run = 0; run < Runs; ++run) {
        model.clear();
        QCoreApplication::processEvents();
        Times t;
        QElapsedTimer timer;
        timer.start();
        const Result<IniFile> ini = IniFile::load(path);
        t.read = timer.nsecsElapsed() / 1e6;
        AgregatorList list;
        list.load(*ini);
        t.catalogue = timer.nsecsElapsed() / 1e6 - t.read;
        model.setEntries(list.entries());
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        t.show = timer.nsecsElapsed() / 1e6 - t.read - t.catalogue;
        if (t.total() < best.total())
            best = t;
    }
    return best;
}

// Best of five runs of each catalogue edit on a fresh copy of the file; each reads, edits and replaces it.
void editTimes(const QString &path, const QByteArray &bytes, int sections)
{
    const QString url = QStringLiteral("http://aggregator%1.example/add").arg(sections / 2);
    const TRSSAgregator entry{url,
                              QStringLiteral("site"),
                              QStringLiteral("feed"),
                              QStringLiteral("name"),
                              QStringLiteral("about"),
                              QStringLiteral("tags"),
                              QStringLiteral("mail"),
                              QStringLiteral(", ")};
    const auto best = [&](const auto &edit) {
        double ms = 1e30;
        for (int run = 0; run < Runs; ++run) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return -1.0;
            file.close();
            QElapsedTimer timer;
            timer.start();
            if (!edit())
                return -1.0;
            ms = std::min(ms, timer.nsecsElapsed() / 1e6);
        }
        return ms;
    };
    const double add = best([&] { return CatalogueEditor::append(path, entry).ok(); });
    const double update = best([&] { return !CatalogueEditor::update(path, url, entry); });
    const double remove = best([&] { return !CatalogueEditor::remove(path, url); });
    std::printf("%10d %9s %9.1f %12.1f %9.1f   (edits: add, update, remove ms; goal under 100 each)\n", sections, "",
                add, update, remove);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    AgregatorListModel model;
    QTreeView view;
    view.setModel(&model);
    view.setHeaderHidden(true);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.resize(209, 500);
    view.show();

    std::printf("%10s %9s %9s %12s %9s %10s %10s %8s\n", "sections", "file MB", "read ms", "catalogue ms", "show ms",
                "total ms", "libinih ms", "ratio");
    double ms10k = 0;
    // Sizes may be given on the command line, e.g. to count one size's instructions with perf stat.
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};
    for (int sections : sizes) {
        const QString path = dir.filePath(QStringLiteral("Tarvelo-%1.ini").arg(sections));
        const QByteArray bytes = catalogue(sections);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        const Times t = loadAndShow(path, view, model);
        const double ms = t.total();
        const double inih = inihParseMs(path, sections, Runs);
        if (inih > 0)
            std::printf("%10d %9.1f %9.1f %12.1f %9.1f %10.1f %10.1f %8.2f\n", sections, bytes.size() / 1e6, t.read,
                        t.catalogue, t.show, ms, inih, ms / inih);
        else
            std::printf("%10d %9.1f %9.1f %12.1f %9.1f %10.1f %10s\n", sections, bytes.size() / 1e6, t.read,
                        t.catalogue, t.show, ms, "-");
        if (sections == 10000) {
            ms10k = ms;
            editTimes(path, bytes, sections);
        }
        if (sections == 100000)
            std::printf("100,000 / 10,000 ratio: %.1f (linear growth: about 10, at most 11)\n", ms / ms10k);
    }
    return 0;
}

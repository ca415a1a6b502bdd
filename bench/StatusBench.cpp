// Saves and loads the submission status file for 10,000 directories and prints the times (goal: each
// under 50 ms). Prints the median and the slowest of several runs, the file written each time anew.

#include "SubmissionStatusStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Figures
{
    double median = 0, worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    constexpr int runs = 15;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.status.json"_s);
    using State = SubmissionStatus::State;
    const State states[] = {State::Submitted, State::Refused, State::Dead};
    SubmissionStatusStore::Statuses statuses;
    for (int i = 0; i < entries; ++i) {
        const QString url = u"http://aggregator%1.example/submit/add-your-feed.php?lang=ru&from=catalogue"_s.arg(i);
        statuses.insert(url, {states[i % 3], QDate(2026, 1, 1).addDays(i % 300)});
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SubmissionStatusStore::serialize(statuses)) < 0)
            return 1;
    }
    SubmissionStatusStore store(path);
    if (store.load() || store.statuses().size() != entries)
        return 1;

    std::vector<double> saves, loads, texts, parses;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (const auto error = store.save()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error->text()));
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        const QByteArray json = SubmissionStatusStore::serialize(store.statuses());
        texts.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        if (!SubmissionStatusStore::parse(json))
            return 1;
        parses.push_back(timer.nsecsElapsed() / 1e6);

        SubmissionStatusStore reread(path);
        timer.restart();
        if (const auto message = reread.load()) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(*message));
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
        if (reread.statuses().size() != entries) {
            std::fprintf(stderr, "load lost statuses\n");
            return 1;
        }
    }
    const Figures save = figures(saves), load = figures(loads), text = figures(texts), parse = figures(parses);
    std::printf("status file of %d entries, %lld bytes\n", entries, static_cast<long long>(QFileInfo(path).size()));
    std::printf("save: median %.1f ms, slowest %.1f ms (goal < 50 ms)\n", save.median, save.worst);
    std::printf("load: median %.1f ms, slowest %.1f ms (goal < 50 ms)\n", load.median, load.worst);
    std::printf("  of which building the text: median %.1f ms; parsing it: median %.1f ms\n", text.median,
                parse.median);
    return 0;
}

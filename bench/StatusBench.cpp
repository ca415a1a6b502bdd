// Saves and loads the submission status file for 100,000 directories with 10 changes of history each and
// prints the times (goal: each under 300 ms). Prints the median and the slowest of several runs, the file
// written each time anew.
//   StatusBench [entries] [changes per entry]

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
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int changes = argc > 2 ? QByteArray(argv[2]).toInt() : 10;
    constexpr int runs = 7;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Tarvelo.status.json"_s);
    using State = SubmissionStatus::State;
    const State states[] = {State::Submitted, State::Refused, State::Dead};
    SubmissionStatusStore::Statuses statuses;
    SubmissionStatusStore::History history;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 30));
    for (int i = 0; i < entries; ++i) {
        const QString url = u"http://aggregator%1.example/submit/add-your-feed.php?lang=ru&from=catalogue"_s.arg(i);
        statuses.insert(url, {states[i % 3], QDate(2026, 1, 1).addDays(i % 300)});
        QList<SubmissionChange> &made = history[url];
        for (int c = 0; c < changes; ++c) {
            const bool automatic = c % 2 == 1;
            made.append({start.addSecs(qint64(i) * 60 + c * 3600),
                         states[(i + c) % 3],
                         automatic,
                         automatic ? u"http://aggregator%1.example/thanks"_s.arg(i) : QString(),
                         {states[(i + c + 2) % 3], QDate(2026, 1, 1).addDays(c)}});
        }
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SubmissionStatusStore::serialize(statuses, history)) < 0)
            return 1;
    }
    SubmissionStatusStore store(path);
    if (const auto message = store.load()) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(*message));
        return 1;
    }
    if (store.statuses().size() != entries)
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
        const QByteArray json = SubmissionStatusStore::serialize(store.statuses(), store.histories());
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
        if (reread.statuses().size() != entries || (changes > 0 && reread.histories().size() != entries)) {
            std::fprintf(stderr, "load lost statuses\n");
            return 1;
        }
    }
    const Figures save = figures(saves), load = figures(loads), text = figures(texts), parse = figures(parses);
    std::printf("status file of %d entries with %d changes each, %lld bytes\n", entries, changes,
                static_cast<long long>(QFileInfo(path).size()));
    std::printf("save: median %.1f ms, slowest %.1f ms (goal < 300 ms)\n", save.median, save.worst);
    std::printf("load: median %.1f ms, slowest %.1f ms (goal < 300 ms)\n", load.median, load.worst);
    std::printf("  of which building the text: median %.1f ms; parsing it: median %.1f ms\n", text.median,
                parse.median);
    return 0;
}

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
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Figures
{
    double median = 0, worst = 0;
};

// The processor time of this thread: on a machine shared with other work the elapsed time says little.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. Of 7
// values the median is the one at index 3; for an even count it is the upper of the middle two.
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
    // Odd, so the median is a real middle value.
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
        // States rotate with i and dates repeat after 300 days, so they run from 1 January to 27
        // October 2026.
        statuses.insert(url, {states[i % 3], QDate(2026, 1, 1).addDays(i % 300)});
        // A reference to the list inside the map, created empty on first use, so the changes are
        // appended in place.
        QList<SubmissionChange> &made = history[url];
        for (int c = 0; c < changes; ++c) {
            const bool automatic = c % 2 == 1;
            // Entries lie a minute apart and changes an hour: entry 2, change 3 falls at 12:32.
            // Odd changes are automatic and carry the address of a page. The last member is the
            // state before: (i + c + 2) % 3 is the index that change c - 1 had, so each history
            // forms an unbroken chain.
            made.append({start.addSecs(qint64(i) * 60 + c * 3600),
                         states[(i + c) % 3],
                         automatic,
                         automatic ? u"http://aggregator%1.example/thanks"_s.arg(i) : QString(),
                         {states[(i + c + 2) % 3], QDate(2026, 1, 1).addDays(c)}});
        }
    }
    {
        // The block closes the file, and so flushes it, before the store below reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SubmissionStatusStore::serialize(statuses, history)) < 0)
            return 1;
    }
    SubmissionStatusStore store(path);
    // load returns a message on failure and nothing on success, so entering the branch means an
    // error.
    if (const auto message = store.load()) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(*message));
        return 1;
    }
    if (store.statuses().size() != entries)
        return 1;

    // A status changed and the file written, as a mark does; one url's history read, as its tooltip does.
    const QString firstUrl = store.statuses().cbegin().key();
    std::vector<double> saves, loads, marks, reads, saveCpu, loadCpu;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Only differences of this clock mean anything, so it is read just before the work and
        // again right after.
        double cpu = cpuMs();
        if (const auto error = store.save()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error->text()));
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);
        saveCpu.push_back(cpuMs() - cpu);

        // A new store in each run, so that the load starts from nothing held in memory.
        SubmissionStatusStore reread(path);
        timer.restart();
        cpu = cpuMs();
        if (const auto message = reread.load()) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(*message));
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
        loadCpu.push_back(cpuMs() - cpu);
        timer.restart();
        // The first request for a history after the load, so any work the store puts off until
        // then falls into this figure.
        const qsizetype kept = reread.history(firstUrl).size();
        reads.push_back(timer.nsecsElapsed() / 1e6);
        // The store keeps at most MaxHistory changes per URL, so with more changes than that on
        // the command line the expected count is the cap.
        if (reread.statuses().size() != entries || kept != qMin(changes, SubmissionStatusStore::MaxHistory)) {
            std::fprintf(stderr, "load lost statuses or history\n");
            return 1;
        }
        timer.restart();
        // The date lies after all the generated ones, so the status does change. The change goes
        // through reread; store still holds the generated data, and its save in the next run
        // writes that again.
        if (reread.setStatus(firstUrl, {states[run % 3], QDate(2026, 12, 1)}))
            return 1;
        marks.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures save = figures(saves), load = figures(loads), mark = figures(marks), read = figures(reads);
    std::printf("status file of %d entries with %d changes each, %lld bytes\n", entries, changes,
                static_cast<long long>(QFileInfo(path).size()));
    // Processor time far below elapsed time points to waiting, on the disk or on other work of the
    // machine. The goals are only printed and don't affect the exit code.
    std::printf("save: median %.1f ms, slowest %.1f ms (goal < 300 ms); processor time: median %.1f ms\n", save.median,
                save.worst, figures(saveCpu).median);
    std::printf("load: median %.1f ms, slowest %.1f ms (goal < 300 ms); processor time: median %.1f ms\n", load.median,
                load.worst, figures(loadCpu).median);
    std::printf("  one url's history read after a load: median %.2f ms\n", read.median);
    std::printf("  one status set and the file written at once: median %.1f ms\n", mark.median);
    return 0;
}

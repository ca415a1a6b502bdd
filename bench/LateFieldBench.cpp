// Prints what the fill report and the watch for late fields cost: the time from a field's insertion by
// the page to its value being set, the window's longest event-loop stall and the page's script time in
// the watch while the page inserts 10,000 unrelated elements, and the report's share of a fill of a
// 1,000-input form.
#include "BenchUtil.h"
#include "BlogProfile.h"
#include "FillCommands.h"
#include "FillInput.h"
#include "LateFieldWatcher.h"
#include "PageModel.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace BenchUtil;

namespace {

// Each insertion needs a fill and a watch of its own, so this is also the number of fills the
// first part makes.
constexpr int Insertions = 30;
// Batches times PerBatch gives 100 × 100 = 10,000 elements. Each batch is a separate script call,
// so the window's event loop runs between them and the page gets to deliver its mutations piece by
// piece.
constexpr int Batches = 100;
constexpr int PerBatch = 100;
constexpr int InputCount = 1000;
constexpr int Runs = 5;

// Turns the asynchronous runJavaScript into a call that returns the script's value. The answer
// arrives through the event loop, so spin has to keep that loop running; signals and timers of the
// other objects are therefore served during the call as well.
QVariant evaluate(QWebEnginePage &page, const QString &script)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    spin([&] { return done; });
    return result;
}

// Returns an empty URL when the file can't be opened or is written short. The QFile is closed, and
// its buffer flushed, as it goes out of scope on return, so the page is complete on disk before a
// caller loads it.
QUrl writePage(const QTemporaryDir &dir, const QString &name, const QByteArray &html)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

// Starts go to site and waits until its fill has reported; false when it did not or no watch runs.
bool goToSiteAndWatch(FillCommands &commands, const TRSSAgregator &entry)
{
    // The connection is made before the fill starts so that its report can't be missed, and is cut
    // before returning because the lambda refers to this local flag.
    bool reported = false;
    const auto connection = QObject::connect(&commands, &FillCommands::reportReady, &commands,
                                             [&](const FillReport &) { reported = true; });
    // A value returned by goToSite counts as failure and skips the wait. The profile is handed
    // over as a function here, while fillForm below takes its result.
    const bool ok = !commands.goToSite(entry, QUrl(entry.url), SampleData::profile) && spin([&] { return reported; });
    QObject::disconnect(connection);
    return ok && commands.isWatching();
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The page is declared before the commands that point to it, so it is destroyed after them;
    // the directory with the loaded files outlives both.
    QWebEnginePage page;
    FillCommands commands(&page);

    TRSSAgregator entry;
    entry.url = writePage(dir, u"late.html"_s,
                          "<!doctype html><html><body><input name=a><div id=box></div>"
                          "<div id=noise></div></body></html>")
                    .toString();
    // The page has an input "a" but none called "late", so the second row stays unfilled after the
    // fill and gives the watch something to wait for.
    entry.field_url = u"a"_s;
    entry.field_rss_name = u"late"_s;

    // 1. A field inserted after the fill: the page takes the time itself, from the insertion to the
    //    "input" event the watch sends when it sets the value.
    if (!goToSiteAndWatch(commands, entry))
        return 1;
    QList<double> insertToSet;
    for (int i = 0; i < Insertions; ++i) {
        // The watch ends once every row is filled: each insertion gets a fresh fill and watch.
        if (i > 0) {
            // Removes the input of the previous round. If it stayed, the new fill would find
            // "late" at once, no row would be left to watch for, and the isWatching check below
            // would end the run.
            evaluate(page, u"document.getElementById('box').textContent = ''"_s);
            bool reported = false;
            const auto connection = QObject::connect(&commands, &FillCommands::reportReady, &app,
                                                     [&](const FillReport &) { reported = true; });
            // Fills the page already loaded, without navigating, so the box just emptied is what
            // the fill sees.
            commands.fillForm(entry, SampleData::profile());
            const bool ok = spin([&] { return reported; }) && commands.isWatching();
            QObject::disconnect(connection);
            if (!ok)
                return 2;
        }
        // The listener is attached and t0 taken before appendChild, so even an immediate fill is
        // caught. A t1 of -1 means that the value hasn't been set yet. Both times come from the
        // page's own clock, which keeps the trip between program and page out of the difference.
        evaluate(page,
                 u"(function () { var box = document.getElementById('box'); box.textContent = '';"
                 u" window.t1 = -1; var el = document.createElement('input'); el.name = 'late';"
                 u" el.addEventListener('input', function () { window.t1 = performance.now(); });"
                 u" window.t0 = performance.now(); box.appendChild(el); return 0; })()"_s);
        // Polling late doesn't distort the figure: the page has already stamped t1 when the event
        // came.
        if (!spin([&] { return evaluate(page, u"window.t1"_s).toDouble() >= 0; }, 5000))
            return 2;
        insertToSet << evaluate(page, u"window.t1 - window.t0"_s).toDouble();
    }

    // 2. 10,000 unrelated elements while a watch runs.
    if (!goToSiteAndWatch(commands, entry))
        return 3;
    // Started only after the page has loaded and its fill has reported, so the stall figure leaves
    // out the navigation.
    StallMeter stall;
    stall.start();
    double pageInsertMs = 0;
    for (int batch = 0; batch < Batches; ++batch) {
        // The script times its own loop, and the sum is printed beside the observer's time for
        // comparison. The elements go into "noise" and have no name, so they can't fill the
        // missing row.
        pageInsertMs += evaluate(page,
                                 u"(function (n) { var t = performance.now(); var box ="
                                 u" document.getElementById('noise'); for (var i = 0; i < n; ++i) {"
                                 u" var d = document.createElement('div'); d.textContent = i;"
                                 u" box.appendChild(d); } return performance.now() - t; })(%1)"_s.arg(PerBatch))
                            .toDouble();
    }
    // Leaves room for two more poll periods after the last batch, so late work of the watch still
    // falls within the stall measurement and the observer's total.
    QTest::qWait(2 * LateFieldWatcher::PollMs + 200);
    stall.stop();
    const double observerMs = commands.watcher()->observerMs();
    // Kept for the printout: if the watch ended early, the observer's time may not cover all the
    // batches, and the line says so.
    const bool stillWatching = commands.isWatching();

    // 3. The report's share of a fill of a 1,000-input form.
    QByteArray html = "<!doctype html><html><body><form>";
    // Names run from f0 to f999; the mapping below picks from the last six and the textarea after
    // them, so the wanted fields lie at the far end of the form.
    for (int i = 0; i < InputCount; ++i)
        html += "<input name=f" + QByteArray::number(i) + ">";
    html += "<textarea name=dsc></textarea></form></body></html>";
    TRSSAgregator large;
    large.url = writePage(dir, u"large.html"_s, html).toString();
    large.field_url = u"f994"_s;
    large.field_rss_url = u"f995"_s;
    large.field_rss_name = u"f996"_s;
    large.field_dsc = u"dsc"_s;
    // No input has this name, so the report also has to deal with a field that isn't found.
    large.field_email = u"missing"_s;
    large.field_keys = u"f999"_s;
    large.key_delimiter = u", "_s;

    QList<double> loadToReport, pageReportMs, appReportMs;
    PageModel model(&page);
    const QList<MappingRow> mapping = profileMapping(large, SampleData::profile());
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        // Both are offsets from the timer started below, and -1 means not yet happened. The slots
        // refer to these locals of one run, hence the disconnects before the next.
        qint64 loadedAt = -1, reportedAt = -1;
        const auto onLoad = QObject::connect(&page, &QWebEnginePage::loadFinished, &app,
                                             [&](bool) { loadedAt = timer.nsecsElapsed(); });
        const auto onReport = QObject::connect(&commands, &FillCommands::reportReady, &app,
                                               [&](const FillReport &) { reportedAt = timer.nsecsElapsed(); });
        timer.start();
        if (commands.goToSite(large, QUrl(large.url), SampleData::profile) || !spin([&] { return reportedAt >= 0; }))
            return 4;
        QObject::disconnect(onLoad);
        QObject::disconnect(onReport);
        // Nanoseconds become milliseconds, and the fixed settling wait is taken off. If that wait
        // were 30 ms, a report 42 ms after the load would count as 12 ms.
        loadToReport << (reportedAt - loadedAt) / 1e6 - FillCommands::SettleMs;

        // Runs the fill script directly, to reach the reportMs in its answer. Skipped rows are
        // left out of the request, but the full mapping is used to read the reply.
        QJsonArray rows;
        for (const MappingRow &row : mapping) {
            if (!row.isSkipped())
                rows.append(QJsonObject{{u"fieldName"_s, row.fieldName}, {u"value"_s, row.value}});
        }
        QVariant answer;
        // The answer stays an invalid QVariant until the callback has run, which is what the wait
        // below tests.
        model.runScript(u"fillInput"_s, QJsonObject{{u"rows"_s, rows}}, [&](const QVariant &value) { answer = value; });
        if (!spin([&] { return answer.isValid(); }))
            return 5;
        pageReportMs << answer.toMap().value(u"reportMs"_s).toDouble();
        // Covers turning the script's reply into a report and building its status line, but not
        // the script call itself.
        QElapsedTimer appTimer;
        appTimer.start();
        const FillReport report = FillReport::fromScript(mapping, answer.toMap().value(u"rows"_s));
        const QString line = report.statusLine();
        appReportMs << appTimer.nsecsElapsed() / 1e6;
        if (line.isEmpty())
            return 6;
    }

    std::printf("Late fields, medians (worst)\n");
    std::printf("  field inserted -> value set, %d insertions:       %8.2f ms (%.2f), goal under 100 ms\n", Insertions,
                median(insertToSet), worst(insertToSet));
    std::printf("  %d unrelated elements in %d batches during a watch:\n", Batches * PerBatch, Batches);
    std::printf("    longest event-loop stall of the window:          %8.2f ms, goal under 50 ms\n", stall.longestMs());
    std::printf("    page's script time in the watch's observer:      %8.2f ms (page's own inserting: %.2f ms)%s\n",
                observerMs, pageInsertMs, stillWatching ? "" : " [watch had ended]");
    std::printf("Form of %d inputs, %d runs, medians (worst)\n", InputCount, Runs);
    std::printf("  go to site, load finished -> report, less settle:  %8.2f ms (%.2f)\n", median(loadToReport),
                worst(loadToReport));
    std::printf("  report in the page script:                         %8.2f ms (%.2f), goal under 10 ms\n",
                median(pageReportMs), worst(pageReportMs));
    std::printf("  report in the program (read, status line):         %8.2f ms (%.2f)\n", median(appReportMs),
                worst(appReportMs));
    return 0;
}

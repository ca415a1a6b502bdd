// Prints how long a fill takes on a large form and how long the user-interface event loop stalls
// while go to site loads, settles and fills a page.
#include "BenchUtil.h"
#include "BlogProfile.h"
#include "FillCommands.h"
#include "FillInput.h"
#include "PageModel.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace BenchUtil;

namespace {

// entryFor names inputs up to f999, so a smaller count would leave its mapping pointing at fields
// the form lacks.
constexpr int InputCount = 1000;
constexpr int Runs = 5;

// The profile's fields come last, so every search walks the whole form.
QByteArray largeForm()
{
    QByteArray html = "<!doctype html><html><body><form>";
    for (int i = 0; i < InputCount; ++i)
        html += "<input name=f" + QByteArray::number(i) + " id=i" + QByteArray::number(i) + ">";
    html += "<textarea name=dsc></textarea></form></body></html>";
    return html;
}

// Maps the profile to the last inputs of largeForm, with the description going to the textarea
// after them. The names are fixed and do not follow InputCount.
TRSSAgregator entryFor(const QUrl &url)
{
    TRSSAgregator entry;
    entry.url = url.toString();
    entry.field_url = u"f994"_s;
    entry.field_rss_url = u"f995"_s;
    entry.field_rss_name = u"f996"_s;
    entry.field_dsc = u"dsc"_s;
    entry.field_email = u"f998"_s;
    entry.field_keys = u"f999"_s;
    entry.key_delimiter = u", "_s;
    return entry;
}

} // namespace

// Each run measures two things on the same page: a go to site with its load, settle and fill, then
// a direct fill of a thousand rows. Any failure ends the program with 1 before results are
// printed.
int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);

    QTemporaryDir dir;
    QFile file(dir.filePath(u"form.html"_s));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(largeForm()) < 0)
        return 1;
    file.close();
    const QUrl url = QUrl::fromLocalFile(file.fileName());

    // One page serves all the runs. It is declared before the two objects that hold its pointer,
    // so it is destroyed after them.
    QWebEnginePage page;
    FillCommands commands(&page);
    PageModel model(&page);

    QList<double> loadToFilled, fillOnly, thousandRows, stalls;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer clock;
        // Both are times on this run's clock, and -1 means the signal has not come yet; the wait
        // below tests filledAt for that.
        qint64 loadedAt = -1, filledAt = -1;
        StallMeter stall;
        // The handlers write to variables of this run, so they are connected anew each time and
        // disconnected before those variables go out of scope.
        const auto onLoad = QObject::connect(&page, &QWebEnginePage::loadFinished, &app,
                                             [&](bool) { loadedAt = clock.nsecsElapsed(); });
        const auto onFill = QObject::connect(&commands, &FillCommands::filled, &app,
                                             [&](const QStringList &) { filledAt = clock.nsecsElapsed(); });

        clock.start();
        stall.start();
        // A true result from goToSite counts as failure and skips the wait. Otherwise spin keeps
        // the loop turning, which delivers the signals and the meter's ticks.
        if (commands.goToSite(entryFor(url), url, SampleData::profile) || !spin([&] { return filledAt >= 0; }))
            return 1;
        stall.stop();
        QObject::disconnect(onLoad);
        QObject::disconnect(onFill);
        loadToFilled << (filledAt - loadedAt) / 1e6;
        // Takes the fixed settle wait out of the same interval, leaving the time that the fill and
        // its overhead add.
        fillOnly << (filledAt - loadedAt) / 1e6 - FillCommands::SettleMs;
        stalls << stall.longestMs();

        // Rows f0 to f999 cover every input but not the textarea. They are built before the clock
        // starts, so making the strings is not timed.
        QList<FillRow> rows;
        for (int i = 0; i < InputCount; ++i)
            rows.append({u"f%1"_s.arg(i), u"значение %1"_s.arg(i)});
        bool done = false;
        QElapsedTimer rowsClock;
        rowsClock.start();
        fillRows(model, rows, [&](const QStringList &) { done = true; });
        if (!spin([&] { return done; }))
            return 1;
        // Read after spin returns, so it includes the rest of the loop turn in which the answer
        // came, whereas filledAt is taken inside the handler.
        thousandRows << rowsClock.nsecsElapsed() / 1e6;
    }

    std::printf("Form of %d inputs, %d runs, medians (worst)\n", InputCount, Runs);
    std::printf("  go to site, load finished -> last field filled: %8.1f ms (%.1f), of which settle %d ms\n",
                median(loadToFilled), worst(loadToFilled), FillCommands::SettleMs);
    std::printf("  go to site, fill after settle:                  %8.1f ms (%.1f)\n", median(fillOnly),
                worst(fillOnly));
    std::printf("  %d rows typed in one fill:                    %8.1f ms (%.1f)\n", InputCount, median(thousandRows),
                worst(thousandRows));
    std::printf("  longest event-loop stall during go to site:     %8.1f ms (%.1f), goal under 50 ms\n", median(stalls),
                worst(stalls));
    return 0;
}

// Prints how long a fill takes on a large form and how long the user-interface event loop stalls
// while go to site loads, settles and fills a page.
#include "BlogProfile.h"
#include "FillCommands.h"
#include "FillInput.h"
#include "PageModel.h"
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

namespace {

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

BlogProfile profile()
{
    return {u"http://blog.example/"_s, u"Заметки"_s,     u"http://blog.example/feed"_s,
            u"me@blog.example"_s,      u"news,travel"_s, u"Описание"_s};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Waits for `done` by running the event loop, as the program's own code never does.
template <typename Predicate> bool spin(Predicate done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

} // namespace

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

    QWebEnginePage page;
    FillCommands commands(&page);
    PageModel model(&page);

    QList<double> loadToFilled, fillOnly, thousandRows, stalls;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer clock;
        qint64 loadedAt = -1, filledAt = -1, lastTick = -1, longestGap = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (lastTick >= 0)
                longestGap = std::max(longestGap, now - lastTick);
            lastTick = now;
        });
        const auto onLoad = QObject::connect(&page, &QWebEnginePage::loadFinished, &app,
                                             [&](bool) { loadedAt = clock.nsecsElapsed(); });
        const auto onFill = QObject::connect(&commands, &FillCommands::filled, &app,
                                             [&](const QStringList &) { filledAt = clock.nsecsElapsed(); });

        clock.start();
        ticker.start();
        if (commands.goToSite(entryFor(url), profile) || !spin([&] { return filledAt >= 0; }))
            return 1;
        ticker.stop();
        QObject::disconnect(onLoad);
        QObject::disconnect(onFill);
        loadToFilled << (filledAt - loadedAt) / 1e6;
        fillOnly << (filledAt - loadedAt) / 1e6 - FillCommands::SettleMs;
        stalls << longestGap / 1e6;

        QList<FillRow> rows;
        for (int i = 0; i < InputCount; ++i)
            rows.append({u"f%1"_s.arg(i), u"значение %1"_s.arg(i)});
        bool done = false;
        QElapsedTimer rowsClock;
        rowsClock.start();
        fillRows(model, rows, [&](const QStringList &) { done = true; });
        if (!spin([&] { return done; }))
            return 1;
        thousandRows << rowsClock.nsecsElapsed() / 1e6;
    }

    std::printf("Form of %d inputs, %d runs, medians (worst)\n", InputCount, Runs);
    std::printf("  go to site, load finished -> last field filled: %8.1f ms (%.1f), of which settle %d ms\n",
                median(loadToFilled), *std::max_element(loadToFilled.begin(), loadToFilled.end()),
                FillCommands::SettleMs);
    std::printf("  go to site, fill after settle:                  %8.1f ms (%.1f)\n", median(fillOnly),
                *std::max_element(fillOnly.begin(), fillOnly.end()));
    std::printf("  %d rows typed in one fill:                    %8.1f ms (%.1f)\n", InputCount, median(thousandRows),
                *std::max_element(thousandRows.begin(), thousandRows.end()));
    std::printf("  longest event-loop stall during go to site:     %8.1f ms (%.1f), goal under 50 ms\n", median(stalls),
                *std::max_element(stalls.begin(), stalls.end()));
    return 0;
}

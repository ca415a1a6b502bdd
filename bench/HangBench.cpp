// Prints how long go to site takes to open and fill a page after the page shown before it hung (its
// script never returns), and how long the event loop stalls meanwhile. The goal is under 5 s from the
// double click to the filled page.
#include "BenchUtil.h"
#include "BrowserProfile.h"
#include "FillCommands.h"
#include "PageWatchdog.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"
#include "WebPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace BenchUtil;

namespace {

constexpr int Runs = 5;

const QByteArray FormPage = "<!doctype html><html><body><form><input name=url></form></body></html>";
// The endless loop starts from a timer set in the load handler, so the handler itself returns and
// the load can be reported as finished. Looping straight in the script would keep the page from
// finishing its load, and the wait for it in main would time out.
const QByteArray LoopingPage = "<!doctype html><html><body><script>"
                               "addEventListener('load', function () { setTimeout(function () { for (;;) {} }); });"
                               "</script></body></html>";

// Returns an empty, invalid URL when the file cannot be written, which main checks for. The file
// is closed on return, so its content is flushed before a page loads it.
QUrl writePage(const QTemporaryDir &dir, const QString &name, const QByteArray &html)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);

    // Both pages are files, so Chromium puts them in one renderer: the hung one.
    QTemporaryDir dir;
    const QUrl form = writePage(dir, u"form.html"_s, FormPage);
    const QUrl loop = writePage(dir, u"loop.html"_s, LoopingPage);
    if (!form.isValid() || !loop.isValid())
        return 1;
    TRSSAgregator entry;
    entry.url = form.toString();
    entry.field_url = u"url"_s;
    // The profile is handed over as a function, not a value. Only its url is set, as the form has
    // no other field to fill.
    const auto profile = [] {
        BlogProfile p;
        p.url = u"http://blog.example/"_s;
        return p;
    };

    // The watchdog and the commands are given a pointer to the page, so they are declared after it
    // and destroyed before it.
    WebPage page(sharedBrowserProfile());
    PageWatchdog watchdog(&page);
    FillCommands commands(&page);
    int drops = 0;
    QObject::connect(&watchdog, &PageWatchdog::rendererDropped, &app, [&] { ++drops; });

    // One way of leaving the hung page, with a time and a stall added per run. waitForHang tells
    // whether the watchdog must have noticed the hang before the clock starts.
    struct Case
    {
        const char *name;
        bool waitForHang;
        QList<double> toFilled, stalls;
    };
    Case cases[] = {{"go to site at once after the hung page loaded", false, {}, {}},
                    {"go to site once the hang was seen", true, {}, {}}};
    for (int run = 0; run < Runs; ++run) {
        // The cases alternate within a run, and each loads the looping page itself, so neither
        // starts from the filled form the other left behind.
        for (Case &c : cases) {
            bool loaded = false;
            // Counts the load as done whether it succeeded or not, and is disconnected before go
            // to site causes further loads.
            const auto onLoad = QObject::connect(&page, &QWebEnginePage::loadFinished, &app, [&] { loaded = true; });
            page.load(loop);
            if (!spin([&] { return loaded; }))
                return 1;
            QObject::disconnect(onLoad);
            // This wait lies before the clock, so the second case leaves out the time to notice
            // the hang. In the first case any such time falls inside the measurement.
            if (c.waitForHang && !spin([&] { return watchdog.isUnresponsive(); }))
                return 1;

            QElapsedTimer clock;
            qint64 filledAt = -1;
            StallMeter stall;
            // Connected only now, so filledAt records a fill of this go to site and not of an
            // earlier one.
            const auto onFill = QObject::connect(&commands, &FillCommands::filled, &app,
                                                 [&](const QStringList &) { filledAt = clock.nsecsElapsed(); });
            clock.start();
            stall.start();
            if (commands.goToSite(entry, QUrl(entry.url), profile) || !spin([&] { return filledAt >= 0; }))
                return 1;
            QObject::disconnect(onFill);
            c.toFilled << filledAt / 1e6;
            c.stalls << stall.longestMs();
        }
    }

    std::printf("Hung page, then go to site on the same site: %d runs each, medians (worst)\n", Runs);
    for (const Case &c : cases) {
        std::printf("  %-48s %7.1f ms (%.1f) to the filled page, longest stall %.1f ms (%.1f)\n", c.name,
                    median(c.toFilled), worst(c.toFilled), median(c.stalls), worst(c.stalls));
    }
    // The looping page is loaded once per case and run, so five runs of two cases make 10 the
    // number to compare the drops with.
    std::printf("  renderers dropped: %d of %d; goal: filled under 5000 ms, of which settle %d ms\n", drops, 2 * Runs,
                FillCommands::SettleMs);
    return 0;
}

// Prints how long a fill takes on a form of 1,000 fields spread over 10 frames against the same form in
// the page itself. The goal is at most twice the single-document time.
#include "BenchUtil.h"
#include "BlogProfile.h"
#include "FillInput.h"
#include "FillRow.h"
#include "PageModel.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace BenchUtil;

namespace {

constexpr int FieldCount = 1000;
constexpr int FrameCount = 10;
constexpr int Runs = 7;

// The profile's fields come last, so every search walks every document.
QByteArray fields(int from, int to, bool withProfileFields)
{
    QByteArray html;
    for (int i = from; i < to; ++i)
        html += "<input name=f" + QByteArray::number(i) + " id=i" + QByteArray::number(i) + ">";
    if (withProfileFields)
        html += "<input name=url><input name=rss><input name=title><textarea name=dsc></textarea>"
                "<input name=email><input name=keys>";
    return html;
}

QString singleDocument()
{
    return QString::fromUtf8("<!doctype html><html><body><form>" + fields(0, FieldCount, true)
                             + "</form></body></html>");
}

// Frames of the page's own origin (srcdoc), each with a form of its own; the last one holds the profile's.
QString framedDocument()
{
    QByteArray html = "<!doctype html><html><body>";
    const int perFrame = FieldCount / FrameCount;
    for (int f = 0; f < FrameCount; ++f) {
        const QByteArray form = "<form>" + fields(f * perFrame, (f + 1) * perFrame, f == FrameCount - 1) + "</form>";
        html += "<iframe name=frame" + QByteArray::number(f) + " srcdoc=\"" + form + "\"></iframe>";
    }
    return QString::fromUtf8(html + "</body></html>");
}

// Median and worst time of one fill of the loaded page, from the call to the answer; -1 when a fill
// did not fill all six rows.
QList<double> fillTimes(QWebEnginePage &page, const QString &html)
{
    PageModel model(&page);
    QList<double> times;
    for (int run = 0; run < Runs; ++run) {
        if (!TestUtil::setHtmlSync(&page, html))
            return {-1};
        bool done = false;
        int filled = 0;
        QElapsedTimer clock;
        clock.start();
        fillMapping(model, profileMapping(SampleData::selfNamedEntry(), SampleData::profile()), std::nullopt,
                    [&](const FillResult &result) {
                        filled = result.report.filledCount();
                        done = true;
                    });
        if (!spin([&] { return done; }) || filled != 6)
            return {-1};
        times << clock.nsecsElapsed() / 1e6;
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    QWebEnginePage page;

    const QList<double> single = fillTimes(page, singleDocument());
    const QList<double> framed = fillTimes(page, framedDocument());
    if (single.contains(-1)) {
        std::fprintf(stderr, "a fill did not fill the six fields\n");
        return 1;
    }
    std::printf("Fill of %d fields, %d runs, medians (worst)\n", FieldCount, Runs);
    std::printf("  in the page itself:          %8.1f ms (%.1f)\n", median(single), worst(single));
    if (framed.contains(-1)) {
        std::printf("  over %d frames of its origin: the fields in frames were not filled\n", FrameCount);
        return 1;
    }
    std::printf("  over %d frames of its origin: %8.1f ms (%.1f)\n", FrameCount, median(framed), worst(framed));
    std::printf("  frames / single:             %8.2f, goal at most 2\n", median(framed) / median(single));
    return 0;
}

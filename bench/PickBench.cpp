// Prints how long a field pick takes from the mouse click on the page to the text in the inspector edit,
// on a small form and on a form of 1,000 inputs.
#include "FieldPickTarget.h"
#include "FieldPicker.h"
#include "TestUtil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int Clicks = 30;

QString form(int extraInputs)
{
    QString html = u"<!doctype html><html><body style='margin:0'>"
                   u"<input name=target style='position:absolute;left:10px;top:10px;width:200px;height:24px'>"
                   u"<input style='position:absolute;left:10px;top:36px;width:200px;height:10px'>"
                   u"<div style='position:absolute;top:60px'>"_s;
    for (int i = 0; i < extraInputs; ++i)
        html += u"<input name=f%1>"_s.arg(i);
    return html + u"</div></body></html>"_s;
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * p)));
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);

    std::printf("Click on a page field -> its name in the inspector edit, %d clicks each, goal under 50 ms\n", Clicks);
    for (int extra : {0, 1000}) {
        QWebEngineView view;
        view.resize(640, 480);
        FieldPicker picker(view.page());
        QLineEdit edit;
        FieldPickTarget target({&edit});
        QElapsedTimer clock;
        QList<double> times;
        QObject::connect(&picker, &FieldPicker::picked, &app, [&](const QString &name) {
            target.take(name);
            if (edit.text() == name)
                times << clock.nsecsElapsed() / 1e6;
        });
        view.show();
        if (!QTest::qWaitForWindowExposed(&view) || !TestUtil::setHtmlSync(view.page(), form(extra)))
            return 1;
        // Clicks before the page's first frame is drawn miss it: click the background until one lands.
        int landed = 0;
        QObject::connect(&picker, &FieldPicker::refused, &app, [&] { ++landed; });
        if (!QTest::qWaitFor(
                [&] {
                    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(100, 40));
                    return landed > 0;
                },
                20000))
            return 1;
        QTest::qWait(200);
        for (int i = 0; i < Clicks; ++i) {
            edit.clear();
            const qsizetype before = times.size();
            clock.start();
            QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(100, 22));
            if (!QTest::qWaitFor([&] { return times.size() > before; }, 10000))
                return 1;
            // Clicks a hand could make: well under the picker's burst limit.
            QTest::qWait(60);
        }
        std::printf("  form of %4d inputs: median %6.1f ms, 90th percentile %6.1f ms, worst %6.1f ms\n", extra + 1,
                    percentile(times, 0.5), percentile(times, 0.9), percentile(times, 1.0));
    }
    return 0;
}

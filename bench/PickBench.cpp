// Prints how long a field pick takes from the mouse click on the page to the text in the inspector edit,
// on a small form and on a form of 1,000 inputs.
#include "FieldPicker.h"
#include "TestUtil.h"
#include "viewer/FieldPickTarget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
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
        if (!QTest::qWaitForWindowExposed(&view) || !TestUtil::setHtmlSync(view.page(), form(extra))) {
            std::fprintf(stderr, "The page did not load\n");
            return 1;
        }
        // Clicks before the page's first frame is drawn miss it: click the background until one lands.
        TestUtil::evaluateJavaScriptSync(view.page(),
                                         u"window.clicks = 0; addEventListener('mousedown', () => ++clicks); 0"_s);
        if (!QTest::qWaitFor(
                [&] {
                    QTest::mouseMove(view.focusProxy(), QPoint(400, 40));
                    QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(400, 40));
                    return TestUtil::evaluateJavaScriptSync(view.page(), u"window.clicks"_s).toInt() > 0;
                },
                20000)) {
            std::fprintf(stderr, "The page took no click\n");
            return 1;
        }
        QTest::qWait(200);
        for (int i = 0; i < Clicks; ++i) {
            edit.clear();
            const qsizetype before = times.size();
            // The pointer rests on the field first, as a hand's does before it presses.
            QTest::mouseMove(view.focusProxy(), QPoint(100, 22));
            QTest::qWait(50);
            clock.start();
            QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {}, QPoint(100, 22));
            // A plain event loop, as the program runs: QTest::qWaitFor's polling adds tens of milliseconds.
            QEventLoop loop;
            const auto quit
                = QObject::connect(&picker, &FieldPicker::picked, &loop, &QEventLoop::quit, Qt::QueuedConnection);
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
            QObject::disconnect(quit);
            if (times.size() == before) {
                std::fprintf(stderr, "Click %d was not picked\n", i + 1);
                return 1;
            }
            // Clicks a hand could make: well under the picker's burst limit.
            QTest::qWait(60);
        }
        std::printf("  form of %4d inputs: median %6.1f ms, 90th percentile %6.1f ms, worst %6.1f ms\n", extra + 1,
                    percentile(times, 0.5), percentile(times, 0.9), percentile(times, 1.0));
    }
    return 0;
}

// The list's commands in the real main window on a catalogue of 100,000 entries, each timed from the key
// to its return, the status-bar counts included: the median and the worst of several runs, beside the
// goal of one frame (16 ms). Every entry but the last is marked "отклонено", so Ctrl+N from the first row
// walks the whole list. Questions are answered "Да" as soon as they show.
//   ListScaleBench [entries]

#include "BenchUtil.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"
#include "window/uMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr double FrameMs = 16;
constexpr int Runs = 7;

// Presses the default button of every message box as soon as it shows, and counts them.
class QuestionAnswerer final : public QObject
{
public:
    int questions = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++questions;
                QTimer::singleShot(0, box, [box] { box->defaultButton()->click(); });
            }
        }
        return false;
    }
};

struct Bench
{
    TfrmMain *window;
    QTreeView *list;
    QLabel *count;
    QuestionAnswerer *answerer;

    void selectRows(int first, int last) const
    {
        QAbstractItemModel *model = list->model();
        list->setFocus();
        list->selectionModel()->setCurrentIndex(model->index(first, 0), QItemSelectionModel::ClearAndSelect);
        list->selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, 0)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    struct Step
    {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> command;
        double goalMs = FrameMs;
    };

    // Times each step's command after its prepare, the steps in turn in each run (a command and its undo
    // leave the next run the same list), and prints each one's figures, the questions it asked per run and
    // the status bar's count after it.
    void measure(const QList<Step> &steps) const
    {
        QList<QList<double>> ms(steps.size());
        QList<int> asked(steps.size());
        QStringList counts(steps.size());
        for (int run = 0; run < Runs; ++run) {
            for (qsizetype i = 0; i < steps.size(); ++i) {
                // A question closed leaves no window active, and the keys would go nowhere.
                QApplication::setActiveWindow(window);
                list->setFocus();
                steps[i].prepare();
                QCoreApplication::processEvents();
                const int before = answerer->questions;
                QElapsedTimer timer;
                timer.start();
                steps[i].command();
                ms[i].append(timer.nsecsElapsed() / 1e6);
                asked[i] += answerer->questions - before;
                counts[i] = count->text();
                QCoreApplication::processEvents();
            }
        }
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const double worst = BenchUtil::worst(ms[i]);
            std::printf("%-44s %9.2f %9.2f %7.0f %4s %9.1f   %s\n", steps[i].name, BenchUtil::median(ms[i]), worst,
                        steps[i].goalMs, worst <= steps[i].goalMs ? "yes" : "NO", double(asked[i]) / Runs,
                        qPrintable(counts[i]));
        }
        std::fflush(stdout);
    }
};

void key(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(to, key, modifiers);
}

} // namespace

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    QTemporaryDir dir;
    const QString settings = dir.filePath(u"Tarvelo.ini"_s);
    if (!TestUtil::writeFile(settings, BenchUtil::catalogue(entries)))
        return 1;
    SubmissionStatusStore::Statuses statuses;
    for (int i = 1; i < entries; ++i)
        statuses.insert(u"http://aggregator%1.example/add"_s.arg(i), {SubmissionStatus::State::Refused, {2026, 1, 1}});
    if (!TestUtil::writeFile(SubmissionStatusStore::pathForSettings(settings),
                             SubmissionStatusStore::serialize(statuses)))
        return 1;

    auto window = std::make_unique<TfrmMain>(settings);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    QuestionAnswerer answerer;
    app.installEventFilter(&answerer);
    auto *search = window->findChild<QLineEdit *>(u"edtSearch"_s);
    const Bench bench{window.get(), window->findChild<QTreeView *>(u"gRSS"_s),
                      window->findChild<QLabel *>(u"lblSubmitted"_s), &answerer};
    QTreeView *list = bench.list;
    if (!search || !list || !bench.count || list->model()->rowCount() != entries)
        return 1;

    std::printf("%d entries; times in ms from the key to its return\n", entries);
    std::printf("%-44s %9s %9s %7s %4s %9s   %s\n", "command", "median", "worst", "goal", "met", "questions",
                "status bar after it");
    // Typed but for its last key, the last row's name first matches a row a tenth of the way down.
    const QString lastUrl = u"aggregator%1."_s.arg(entries);
    const auto searchFrom = [&](const QString &typed) {
        return [&, typed] {
            bench.selectRows(0, 0);
            search->setFocus();
            search->clear();
            QTest::keyClicks(search, typed);
        };
    };
    const auto none = [] {};
    const auto press = [](QWidget *to, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=] { key(to, k, modifiers); };
    };
    const auto select = [&](int first, int last) { return [&bench, first, last] { bench.selectRows(first, last); }; };
    bench.measure({{"search: a key, the match in the last row", searchFrom(lastUrl.chopped(2)),
                    [&] { QTest::keyClicks(search, lastUrl.mid(lastUrl.size() - 2, 1)); }}});
    bench.measure({{"search: a key that matches no row", searchFrom({}), press(search, Qt::Key_Q)}});
    bench.measure({{"Ctrl+N: first row to the unsubmitted last", select(0, 0),
                    press(window.get(), Qt::Key_N, Qt::ControlModifier)}});
    bench.measure({{"Ctrl+1 on one row", select(5, 5), press(list, Qt::Key_1, Qt::ControlModifier)},
                   {"  undo (Ctrl+Z)", none, press(list, Qt::Key_Z, Qt::ControlModifier)}});
    bench.measure({{"Ctrl+1 on 1,000 selected rows", select(1000, 1999), press(list, Qt::Key_1, Qt::ControlModifier)},
                   {"  undo (Ctrl+Z)", none, press(list, Qt::Key_Z, Qt::ControlModifier)}});
    bench.measure({{"Delete of 1,000 selected rows", select(1000, 1999), press(list, Qt::Key_Delete), 200},
                   {"  undo (Ctrl+Z)", select(0, 0), press(list, Qt::Key_Z, Qt::ControlModifier), 200}});
    return 0;
}

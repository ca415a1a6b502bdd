/*
 * Checks the model that lays submission marks over the rows of a catalogue list. Each test joins a
 * source model, a status store on a temporary file and the status model, then changes either the
 * store or the rows. It compares the state of each row, the submitted count and the exact spans of
 * rows announced by the model's signals. The spans matter as much as the states, since they decide
 * how much of the list is repainted.
 */
#include "SubmissionStatusStore.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"
#include "catalogue/AgregatorListModel.h"
#include "status/SubmissionStatusModel.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;
// First and last row of one dataChanged.
using RowSpans = QList<std::pair<int, int>>;

namespace {

// Longer than the lengths the rows' search keeps apart one by one.
const QString LongUrl = u"http://d.example/"_s + QString(600, u'q');

} // namespace

// In these tests the source model and the store are declared before the status model, which points
// to both, so the model is destroyed first.
class TestSubmissionStatusModel final : public QObject
{
    Q_OBJECT

private slots:
    void changeReachesEveryRowOfItsUrl_data();
    void changeReachesEveryRowOfItsUrl();
    void rowsGoneTakeTheirMarks_data();
    void rowsGoneTakeTheirMarks();
    void newStatusesRepaintOnlyWhereAMarkMayChange();
};

void TestSubmissionStatusModel::changeReachesEveryRowOfItsUrl_data()
{
    // Both kinds of source must give the same results, so each case is added twice.
    QTest::addColumn<bool>("catalogueRows"); // the list's own model, or rows that only show a url
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QList<State>>("states");
    // Rows whose marks are told: one signal per row, or one over the rows from the first to the last.
    QTest::addColumn<RowSpans>("told");

    // The rows: a, b, a, c, and a long url.
    for (const bool catalogueRows : {true, false}) {
        const char *const rows = catalogueRows ? "catalogue rows" : "url rows";
        // The url stands in rows 0 and 2. A change of one url is told row by row, so row 1 between
        // them is not announced.
        QTest::addRow("%s: one url in two rows", rows)
            << catalogueRows << QStringList{u"http://a.example/"_s}
            << QList<State>{State::Submitted, State::None, State::Submitted, State::None, State::None}
            << RowSpans{{0, 0}, {2, 2}};
        QTest::addRow("%s: a url of no row", rows)
            << catalogueRows << QStringList{u"http://z.example/"_s} << QList<State>(5, State::None) << RowSpans{};
        // Several urls changed together are told as one span: c is row 3 and b is row 1, which
        // gives 1 to 3, with the unchanged row 2 inside. The url without a row adds nothing.
        QTest::addRow("%s: several urls at once", rows)
            << catalogueRows << QStringList{u"http://c.example/"_s, u"http://b.example/"_s, u"http://z.example/"_s}
            << QList<State>{State::None, State::Submitted, State::None, State::Submitted, State::None}
            << RowSpans{{1, 3}};
        QTest::addRow("%s: the long url", rows)
            << catalogueRows << QStringList{LongUrl}
            << QList<State>{State::None, State::None, State::None, State::None, State::Submitted} << RowSpans{{4, 4}};
        // "cc" differs from "c" by one letter and belongs to no row, so the span starts at row 3,
        // for "c", and ends at row 4.
        QTest::addRow("%s: urls of several lengths", rows)
            << catalogueRows << QStringList{u"http://cc.example/"_s, LongUrl, u"http://c.example/"_s}
            << QList<State>{State::None, State::None, State::None, State::Submitted, State::Submitted}
            << RowSpans{{3, 4}};
        // One letter longer than LongUrl: sharing all of the row's 617 characters must not count
        // as a match.
        QTest::addRow("%s: a long url of no row", rows)
            << catalogueRows << QStringList{LongUrl + u"q"_s, u"http://cc.example/"_s} << QList<State>(5, State::None)
            << RowSpans{};
    }
}

void TestSubmissionStatusModel::changeReachesEveryRowOfItsUrl()
{
    QFETCH(bool, catalogueRows);
    QFETCH(QStringList, changed);
    QFETCH(QList<State>, states);
    QFETCH(RowSpans, told);

    const QStringList urls
        = {u"http://a.example/"_s, u"http://b.example/"_s, u"http://a.example/"_s, u"http://c.example/"_s, LongUrl};
    std::unique_ptr<QAbstractItemModel> source;
    if (catalogueRows) {
        auto rows = std::make_unique<AgregatorListModel>();
        rows->setUrls(urls);
        source = std::move(rows);
    } else {
        source = std::make_unique<QStringListModel>(urls);
    }
    QTemporaryDir dir;
    SubmissionStatusStore store(dir.filePath(u"Tarvelo.status.json"_s));
    // load() returns a value only on an error, and a file that doesn't exist yet is not one.
    QCOMPARE(store.load(), std::nullopt);
    SubmissionStatusModel model(&store);
    model.setSourceModel(source.get());
    // The states read before the change are the ones it must bring up to date.
    QCOMPARE(model.submittedCount(), 0);

    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    const SubmissionStatus submitted{State::Submitted, QDate(2026, 12, 18)};
    // One url goes through setStatus() alone, several through changeMany(), which makes them one
    // change and so one signal. Inside the batch the result to check is that of changeMany().
    if (changed.size() == 1) {
        QCOMPARE(store.setStatus(changed.constFirst(), submitted), std::nullopt);
    } else {
        QCOMPARE(store.changeMany([&] {
            for (const QString &url : std::as_const(changed))
                store.setStatus(url, submitted);
        }),
                 std::nullopt);
    }

    QList<State> now;
    for (int row = 0; row < model.rowCount(); ++row)
        now.append(model.state(row));
    QCOMPARE(now, states);
    QCOMPARE(model.submittedCount(), int(std::count(states.cbegin(), states.cend(), State::Submitted)));
    // Argument 0 of dataChanged is the top left index and argument 1 the bottom right one; their
    // rows make the span.
    RowSpans rowsTold;
    for (const QList<QVariant> &signal : std::as_const(dataChanged))
        rowsTold.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
    QCOMPARE(rowsTold, told);
}

void TestSubmissionStatusModel::rowsGoneTakeTheirMarks_data()
{
    QTest::addColumn<QStringList>("after");
    // Tells which signal the model must send: modelReset when true, rowsRemoved when false.
    QTest::addColumn<bool>("reset"); // the list laid out anew, rather than rows removed
    QTest::addColumn<QList<State>>("states");

    const State s = State::Submitted;
    const State n = State::None;
    // The list starts as a, b, c, d, e with b and d submitted. Taking b away leaves d's mark at
    // row 2, so the marks have to move up with their rows.
    QTest::newRow("one row gone") << QStringList{u"a"_s, u"c"_s, u"d"_s, u"e"_s} << false << QList<State>{n, n, s, n};
    // b and c go as one run and e as another; d ends up at row 1 with its mark.
    QTest::newRow("two runs gone, the last row among them")
        << QStringList{u"a"_s, u"d"_s} << false << QList<State>{n, s};
    QTest::newRow("the first rows gone") << QStringList{u"c"_s, u"d"_s, u"e"_s} << false << QList<State>{n, s, n};
    QTest::newRow("same rows: a refresh")
        << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << true << QList<State>{n, s, n, s, n};
    // b turns into x and c is gone. As x isn't one of the old rows this is no mere removal, so the
    // list is laid out anew.
    QTest::newRow("a row gone and another changed")
        << QStringList{u"a"_s, u"x"_s, u"d"_s, u"e"_s} << true << QList<State>{n, n, s, n};
    // An emptied list is a reset too, though each of its rows was removed.
    QTest::newRow("every row gone") << QStringList{} << true << QList<State>{};
}

// A removal drops the rows it took, the marks of the others kept as read; anything else lays the list out
// anew and reads the marks again.
void TestSubmissionStatusModel::rowsGoneTakeTheirMarks()
{
    QFETCH(QStringList, after);
    QFETCH(bool, reset);
    QFETCH(QList<State>, states);

    const auto entries = [](const QStringList &urls) {
        QList<TRSSAgregator> list;
        for (const QString &url : urls)
            list.append({.url = url});
        return list;
    };
    AgregatorListModel rows;
    rows.setEntries(entries({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    QTemporaryDir dir;
    SubmissionStatusStore store(dir.filePath(u"Tarvelo.status.json"_s));
    QCOMPARE(store.load(), std::nullopt);
    const SubmissionStatus submitted{State::Submitted, QDate(2026, 12, 18)};
    QCOMPARE(store.setStatus(u"b"_s, submitted), std::nullopt);
    QCOMPARE(store.setStatus(u"d"_s, submitted), std::nullopt);
    SubmissionStatusModel model(&store);
    model.setSourceModel(&rows);
    QCOMPARE(model.submittedCount(), 2);
    // Row 3 is d, which outlives several of the changes; the opened row must be forgotten even
    // then.
    rows.setOpenedRow(3);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    rows.setEntries(entries(after));
    QCOMPARE(resets.count(), reset ? 1 : 0);
    QCOMPARE(removed.isEmpty(), reset);
    QCOMPARE(rows.urls(), after);
    QCOMPARE(rows.openedRow(), -1);
    QList<State> now;
    for (int row = 0; row < model.rowCount(); ++row)
        now.append(model.state(row));
    QCOMPARE(now, states);
    QCOMPARE(model.submittedCount(), int(std::count(states.cbegin(), states.cend(), State::Submitted)));
}

// Statuses read or switched anew repaint every row, unless no row showed a mark before and none shows one
// now: a file not there yet leaves 100,000 rows alone.
void TestSubmissionStatusModel::newStatusesRepaintOnlyWhereAMarkMayChange()
{
    AgregatorListModel rows;
    rows.setUrls({u"a"_s, u"b"_s});
    QTemporaryDir dir;
    SubmissionStatusStore store(dir.filePath(u"Tarvelo.status.json"_s));
    SubmissionStatusModel model(&store);
    model.setSourceModel(&rows);
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy counts(&model, &SubmissionStatusModel::countsChanged);
    // Returns the spans told since the last call and clears them, so each step below sees its own
    // signals alone.
    const auto repainted = [&dataChanged] {
        QList<std::pair<int, int>> spans;
        for (const QList<QVariant> &signal : std::as_const(dataChanged))
            spans.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
        dataChanged.clear();
        return spans;
    };

    // The counts are told all the same.
    QCOMPARE(store.load(), std::nullopt);
    QCOMPARE(repainted(), RowSpans{});
    QCOMPARE(counts.count(), 1);
    QCOMPARE(store.setStatus(u"b"_s, {State::Submitted, QDate(2026, 12, 18)}), std::nullopt);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(repainted(), (RowSpans{{1, 1}}));
    // No mark is left under BLOG2, but one was shown before, so the rows must be repainted to take
    // it away.
    store.setProfile(u"BLOG2"_s);
    QCOMPARE(repainted(), (RowSpans{{0, 1}}));
    QCOMPARE(model.state(1), State::None);
    // From one profile without marks to another: nothing shown before or after, so nothing to
    // repaint.
    store.setProfile(u"BLOG3"_s);
    QCOMPARE(repainted(), RowSpans{});
    // The mark made before the first switch comes back: statuses are kept per profile, and BLOG
    // was the one in use at the start.
    store.setProfile(u"BLOG"_s);
    QCOMPARE(repainted(), (RowSpans{{0, 1}}));
    QCOMPARE(model.state(1), State::Submitted);
    // The last status taken back: its row repaints, and a switch from there has nothing to repaint.
    QCOMPARE(store.setStatus(u"b"_s, {}), std::nullopt);
    QCOMPARE(repainted(), (RowSpans{{1, 1}}));
    store.setProfile(u"BLOG2"_s);
    QCOMPARE(repainted(), RowSpans{});
}

TARVELO_TEST_MAIN(TestSubmissionStatusModel)
#include "TestSubmissionStatusModel.moc"

#include "SubmissionStatusStore.h"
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

class TestSubmissionStatusModel final : public QObject
{
    Q_OBJECT

private slots:
    void changeReachesEveryRowOfItsUrl_data();
    void changeReachesEveryRowOfItsUrl();
};

void TestSubmissionStatusModel::changeReachesEveryRowOfItsUrl_data()
{
    QTest::addColumn<bool>("catalogueRows"); // the list's own model, or rows that only show a url
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QList<State>>("states");
    // Rows whose marks are told: one signal per row, or one over the rows from the first to the last.
    QTest::addColumn<RowSpans>("told");

    // The rows: a, b, a, c, and d, which no change names.
    for (const bool catalogueRows : {true, false}) {
        const char *const rows = catalogueRows ? "catalogue rows" : "url rows";
        QTest::addRow("%s: one url in two rows", rows)
            << catalogueRows << QStringList{u"http://a.example/"_s}
            << QList<State>{State::Submitted, State::None, State::Submitted, State::None, State::None}
            << RowSpans{{0, 0}, {2, 2}};
        QTest::addRow("%s: a url of no row", rows)
            << catalogueRows << QStringList{u"http://z.example/"_s} << QList<State>(5, State::None)
            << RowSpans{};
        QTest::addRow("%s: several urls at once", rows)
            << catalogueRows << QStringList{u"http://c.example/"_s, u"http://b.example/"_s, u"http://z.example/"_s}
            << QList<State>{State::None, State::Submitted, State::None, State::Submitted, State::None}
            << RowSpans{{1, 3}};
    }
}

void TestSubmissionStatusModel::changeReachesEveryRowOfItsUrl()
{
    QFETCH(bool, catalogueRows);
    QFETCH(QStringList, changed);
    QFETCH(QList<State>, states);
    QFETCH(RowSpans, told);

    const QStringList urls = {u"http://a.example/"_s, u"http://b.example/"_s, u"http://a.example/"_s,
                              u"http://c.example/"_s, u"http://d.example/"_s};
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
    QCOMPARE(store.load(), std::nullopt);
    SubmissionStatusModel model(&store);
    model.setSourceModel(source.get());
    // The states read before the change are the ones it must bring up to date.
    QCOMPARE(model.submittedCount(), 0);

    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    const SubmissionStatus submitted{State::Submitted, QDate(2026, 12, 18)};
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
    RowSpans rowsTold;
    for (const QList<QVariant> &signal : std::as_const(dataChanged))
        rowsTold.append({signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row()});
    QCOMPARE(rowsTold, told);
}

TARVELO_TEST_MAIN(TestSubmissionStatusModel)
#include "TestSubmissionStatusModel.moc"

/*
 * Hands field names and values to the page script `fillInput` as JSON and turns the answer, which
 * comes back through a callback, into a list of elements or a FillReport. Plain fills send rows
 * without a mode; the frame agent and the two passes of a look-up each name theirs. Skipped rows
 * are not sent, and FillReport::fromScript() pairs the answers with the mapping by position, so
 * both sides must agree on which rows are skipped and in what order they stand.
 */
#include "FillInput.h"

#include "PageModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A frame answers a message within a few milliseconds; one still loading answers the next look-up.
constexpr int FrameAnswerMs = 300;

// The answer holds one item per object built here, with no index of its own. With rows A, B
// (skipped) and C, two objects go out, and the second answer belongs to C. A filter changed here
// but not in fromScript() would shift outcomes onto the wrong rows.
QJsonArray scriptRows(const QList<MappingRow> &mapping)
{
    QJsonArray rows;
    for (const MappingRow &row : mapping) {
        if (!row.isSkipped())
            rows.append(QJsonObject{{u"fieldName"_s, row.fieldName},
                                    {u"value"_s, row.value},
                                    {u"field"_s, row.catalogueField},
                                    {u"alternative"_s, row.alternative}});
    }
    return rows;
}

} // namespace

void installFrameAgent(PageModel &page)
{
    page.installScript(u"fillInput"_s, QJsonObject{{u"mode"_s, u"agent"_s}}, PageModel::Frames::All);
}

void FillInput(PageModel &page, const QString &fieldName, const QString &value, FillCallback done)
{
    fillRows(page, {FillRow{fieldName, value}}, std::move(done));
}

void fillRows(PageModel &page, const QList<FillRow> &rows, FillCallback done)
{
    QJsonArray jsonRows;
    for (const FillRow &row : rows)
        jsonRows.append(QJsonObject{{u"fieldName"_s, row.fieldName}, {u"value"_s, row.value}});
    // `done` still runs when the answer is empty or not a map: the list is then empty.
    page.runScript(u"fillInput"_s, QJsonObject{{u"rows"_s, jsonRows}},
                   [done = std::move(done)](const QVariant &result) {
                       if (done)
                           done(result.toMap().value(u"filled"_s).toStringList());
                   });
}

void fillMapping(PageModel &page, const QList<MappingRow> &mapping, std::optional<LateFieldWatch> watch,
                 std::function<void(const FillResult &result)> done)
{
    QJsonObject args{{u"rows"_s, scriptRows(mapping)}};
    if (watch)
        args.insert(u"watch"_s, QJsonObject{{u"id"_s, watch->id}, {u"timeoutMs"_s, watch->timeoutMs}});
    // The callback keeps its own copy of the mapping, since the parameter refers to the caller's
    // list and the answer is matched against it only later.
    page.runScript(u"fillInput"_s, args, [mapping, done = std::move(done)](const QVariant &result) {
        if (!done)
            return;
        const QVariantMap answer = result.toMap();
        // An empty answer still gives a full report: the rows that were sent become Failed, and
        // the flags read below stay false.
        FillReport report = FillReport::fromScript(mapping, answer.value(u"rows"_s));
        report.leftToAuthor = answer.value(u"author"_s).toStringList();
        report.closedRoots = answer.value(u"closedRoots"_s).toBool();
        report.signIn = answer.value(u"signIn"_s).toBool();
        report.submitFocused = answer.value(u"submitFocused"_s).toBool();
        done(FillResult{answer.value(u"filled"_s).toStringList(), report, answer.value(u"watching"_s).toBool(),
                        answer.value(u"reportMs"_s).toDouble()});
    });
}

void lookUpFields(PageModel &page, const TRSSAgregator &entry, FillReportCallback done)
{
    const QList<MappingRow> mapping = lookUpMapping(entry);
    // Used for the page's own answer and for the merged one, so both are read against the same
    // mapping that was sent.
    const auto report = [mapping](const QVariantMap &answer) {
        FillReport report = FillReport::fromScript(mapping, answer.value(u"rows"_s), true);
        report.closedRoots = answer.value(u"closedRoots"_s).toBool();
        report.sendableForm = answer.value(u"sendable"_s).toBool();
        return report;
    };
    page.runScript(u"fillInput"_s, QJsonObject{{u"mode"_s, u"lookup"_s}, {u"rows"_s, scriptRows(mapping)}},
                   [model = QPointer(&page), report, done = std::move(done)](const QVariant &result) {
                       if (!done)
                           return;
                       const QVariantMap answer = result.toMap();
                       // No frame was asked (a missing count reads as 0 too), or the model is gone
                       // and cannot run a second pass: the first answer is final.
                       if (answer.value(u"asked"_s).toInt() == 0 || !model) {
                           done(report(answer));
                           return;
                       }
                       // The request id from the first answer goes back to the script, so that the
                       // second pass collects the frames' replies to this look-up.
                       const QJsonObject collect{{u"mode"_s, u"lookupAnswers"_s},
                                                 {u"request"_s, answer.value(u"request"_s).toString()}};
                       // With the model as context object the timer is dropped if the model is
                       // destroyed during the wait; the look-up then ends without calling `done`.
                       QTimer::singleShot(FrameAnswerMs, model, [model, collect, answer, report, done] {
                           model->runScript(u"fillInput"_s, collect, [answer, report, done](const QVariant &framed) {
                               // Starts from the first answer, so `closedRoots` keeps its value
                               // from there. Only the rows and `sendable` are replaced, and only
                               // if the second pass returned rows.
                               QVariantMap merged = answer;
                               const QVariantMap frames = framed.toMap();
                               if (frames.contains(u"rows"_s)) {
                                   merged.insert(u"rows"_s, frames.value(u"rows"_s));
                                   merged.insert(u"sendable"_s, frames.value(u"sendable"_s));
                               }
                               done(report(merged));
                           });
                       });
                   });
}

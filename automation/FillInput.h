#pragma once

#include "FillReport.h"
#include "FillRow.h"

#include <QStringList>

#include <functional>
#include <optional>

class PageModel;

using FillCallback = std::function<void(const QStringList &filled)>;

// Types `value` into the first text input and the first text area of the page's top-level document whose
// name or id equals `fieldName` (a to z compared without case, everything else exactly). Text inputs are
// those of type text, email, url, search and tel; other inputs are never touched. The page learns of the
// new value through "input" and "change" events. `done` gets a description of each element filled.
void FillInput(PageModel &page, const QString &fieldName, const QString &value, FillCallback done = {});

// Types the rows in order, in one pass over the page. An error on the page ends the pass silently;
// rows typed before it keep their values.
void fillRows(PageModel &page, const QList<FillRow> &rows, FillCallback done = {});

// After a fill, the page keeps being watched for fields of rows not yet filled; such a field gets the
// value when it appears empty. The watch ends after `timeoutMs`, when the document goes, when every row
// is filled, or when a newer fill starts on the page.
struct LateFieldWatch
{
    int id = 0;
    int timeoutMs = 15000;
};

struct FillResult
{
    QStringList filled; // every element that received a value, in the order typed
    FillReport report;
    bool watching = false;
    double reportMs = 0; // the page's time spent on the report
};

// Lets the frames of another origin of every document the page loads from now on take part in
// fillMapping(): such a frame is asked by field name which of the rows the page's own documents did not
// fill it holds, gets the values of those alone, and its answer updates the late-field watch's report.
// Answers are signed with a key the page never sees.
void installFrameAgent(PageModel &page);

// Types the mapping's rows that are not skipped, as fillRows() does, and reports every row in the same
// pass. Filled elements get a light tint that the author's first edit removes.
void fillMapping(PageModel &page, const QList<MappingRow> &mapping, std::optional<LateFieldWatch> watch,
                 std::function<void(const FillResult &result)> done);

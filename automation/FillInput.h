#pragma once

#include "FillRow.h"

#include <QStringList>

#include <functional>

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

#pragma once

#include "HealthCheckResult.h"
#include "TRSSAgregator.h"

#include <functional>

class PageModel;

// Looks a catalogue entry's field names up on a loaded page, by the rules the fill uses, without typing
// anything. `done` gets one finding per non-empty field name, in the fill's order; it is not called when
// the page goes away first.
class FieldLookup
{
public:
    using Done = std::function<void(const QList<FieldFinding> &)>;

    virtual ~FieldLookup() = default;
    // Called for each page before its load, for what has to be in place when its documents start.
    virtual void prepare(PageModel &) { }
    virtual void lookUp(PageModel &page, const TRSSAgregator &entry, Done done) = 0;
};

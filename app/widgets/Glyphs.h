#pragma once

#include <QIcon>

namespace Glyphs {

// The picture of the small buttons that copy a profile field: two overlapping sheets.
QIcon copy();
// The picture of the button that checks the feed: the feed's usual sign, a dot and two arcs.
QIcon feed();

} // namespace Glyphs

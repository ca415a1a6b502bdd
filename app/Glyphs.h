#pragma once

#include <QIcon>

namespace Glyphs {

// The picture of the small buttons that copy a profile field: two overlapping sheets.
QIcon copy();

} // namespace Glyphs

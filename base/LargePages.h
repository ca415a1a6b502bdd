#pragma once

#include <QtGlobal>

// Memory for a large block the program is about to fill: on a system that offers large pages, taking a
// fresh 4 KB page for every part of a hundred megabytes costs more than filling them, and large pages take
// one for every 2 MB. Only an advice: a system that does not take it changes nothing.
namespace LargePages {

// Blocks smaller than this are left alone.
constexpr qint64 Worthwhile = 8 * 1024 * 1024;

// Asks for large pages under the block at `data` of `size` bytes, not yet written to.
void advise(void *data, qint64 size);

} // namespace LargePages

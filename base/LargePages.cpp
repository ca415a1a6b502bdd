#include "LargePages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace LargePages {

void advise([[maybe_unused]] void *data, [[maybe_unused]] qint64 size)
{
#ifdef Q_OS_LINUX
    if (size < Worthwhile)
        return;
    // Only whole large pages inside the block: the memory around it is not ours to advise on.
    constexpr quintptr Page = 2 * 1024 * 1024;
    const quintptr begin = (quintptr(data) + Page - 1) & ~(Page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(Page - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace LargePages

#include "ChunkedWork.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace ChunkedWork {

int chunksFor(qsizetype count, qsizetype leastPerChunk)
{
    const qsizetype byCount = count / std::max<qsizetype>(leastPerChunk, 1);
    return int(std::clamp<qsizetype>(byCount, 1, std::max(QThread::idealThreadCount(), 1)));
}

namespace {

// Shared with the pooled tasks, which may start only after the caller has returned.
struct Pieces
{
    std::function<void(int, qsizetype, qsizetype)> work;
    qsizetype count = 0;
    int chunks = 0;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    // Takes pieces until none is left.
    void take()
    {
        for (int chunk = next.fetch_add(1); chunk < chunks; chunk = next.fetch_add(1)) {
            work(chunk, count * chunk / chunks, count * (chunk + 1) / chunks);
            const std::lock_guard lock(mutex);
            if (++done == chunks)
                allDone.notify_all();
        }
    }
};

} // namespace

void run(qsizetype count, int chunks, const std::function<void(int chunk, qsizetype begin, qsizetype end)> &work)
{
    if (chunks <= 1) {
        work(0, 0, count);
        return;
    }
    auto pieces = std::make_shared<Pieces>();
    pieces->work = work;
    pieces->count = count;
    pieces->chunks = chunks;
    for (int helper = 1; helper < chunks; ++helper)
        QThreadPool::globalInstance()->start([pieces] { pieces->take(); });
    pieces->take();
    std::unique_lock lock(pieces->mutex);
    pieces->allDone.wait(lock, [&pieces] { return pieces->done == pieces->chunks; });
}

} // namespace ChunkedWork

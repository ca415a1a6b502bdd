#pragma once

#include <QtGlobal>

#include <functional>

// Work over a long range split into pieces that run at once, on the calling thread and Qt's global thread
// pool: for reading a large catalogue in a fraction of the time one thread takes.
namespace ChunkedWork {

// How many pieces `run` cuts `count` items into: one for fewer than twice `leastPerChunk`, at most one a
// processor.
int chunksFor(qsizetype count, qsizetype leastPerChunk);

// Calls `work(chunk, begin, end)` once for each of `chunks` consecutive pieces of [0, count), and returns
// when every piece is done. One piece runs on the calling thread itself; so does any piece no pooled
// thread has taken by the time it is free, so a busy pool delays nothing.
void run(qsizetype count, int chunks, const std::function<void(int chunk, qsizetype begin, qsizetype end)> &work);

} // namespace ChunkedWork

/*
 * Keeps the times of admitted dialogs in a sliding window and latches refusal once it is full.
 */
#include "DialogFloodGuard.h"

DialogFloodGuard::DialogFloodGuard()
{
    m_clock.start();
}

bool DialogFloodGuard::admit()
{
    if (m_suppressing)
        return false;
    const qint64 now = m_clock.elapsed();
    // A dialog shown at 0 stops counting at exactly 10000.
    while (!m_shownAt.isEmpty() && now - m_shownAt.first() >= WindowMs)
        m_shownAt.removeFirst();
    if (m_shownAt.size() >= MaxDialogs) {
        m_suppressing = true;
        return false;
    }
    m_shownAt.append(now);
    return true;
}

void DialogFloodGuard::reset()
{
    m_shownAt.clear();
    m_suppressing = false;
}

#pragma once

#include <QElapsedTimer>
#include <QList>

// Decides which of a page's JavaScript dialogs are shown. A page that opens dialog after dialog (an
// alert in a loop) would keep the window busy answering them: from the MaxDialogs + 1st dialog within
// WindowMs on, none is shown until reset(), which the page calls when a new load starts.
class DialogFloodGuard final
{
public:
    static constexpr int MaxDialogs = 3;
    static constexpr qint64 WindowMs = 10000;

    DialogFloodGuard();

    // Whether the dialog that asks now may be shown. Once it says no, it says no until reset().
    bool admit();
    bool isSuppressing() const { return m_suppressing; }
    void reset();

private:
    QElapsedTimer m_clock;
    QList<qint64> m_shownAt;
    bool m_suppressing = false;
};

#pragma once

#include "ListingCheck.h"
#include "checks/CheckWindow.h"

// The listing check's window: a row per catalogue entry with its listing page and whether the blog was
// found there.
class ListingCheckWindow final : public CheckWindowOf<ListingCheck>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListingCheckWindow)

public:
    explicit ListingCheckWindow(QWidget *parent);

    // Shows the window and checks `entries`, replacing the previous run and its table.
    void start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile);

private:
    void addResult(const ListingCheck::Result &result);
    void onFinished(bool cancelled);

    int m_found = 0;
    int m_notFound = 0;
    int m_failed = 0;
};

#pragma once

#include "FillReport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class PageModel;

// Follows the watch for late fields that a fill leaves on its page (see fillMapping): asks the page now
// and then whether the watch typed anything and passes the new report on. The page does the filling
// itself, at once; this only carries the news to the window.
class LateFieldWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LateFieldWatcher)

public:
    static constexpr int WatchMs = 15000;
    static constexpr int PollMs = 150;

    explicit LateFieldWatcher(PageModel *page, QObject *parent = nullptr);

    // A fresh id for the next watch; a page's watch with an older id is no longer followed.
    int nextId() { return ++m_lastId; }
    // Follows the page's watch `id`, started by a fill of `mapping` whose report was `report`.
    void follow(int id, const QList<MappingRow> &mapping, const FillReport &report);
    // Stops following and ends the watch on the page.
    void stop();
    bool isWatching() const { return m_following; }
    // The page's own script time spent in the watch so far, in milliseconds.
    double observerMs() const { return m_observerMs; }

Q_SIGNALS:
    void reportChanged(const FillReport &report);
    void finished();

private:
    void poll();
    void onAnswer(int id, const QVariant &answer);
    void finish();

    QPointer<PageModel> m_page;
    QTimer m_timer;
    QElapsedTimer m_since;
    QList<MappingRow> m_mapping;
    FillReport m_report;
    int m_lastId = 0;
    int m_id = 0;
    int m_version = 1;
    bool m_following = false;
    bool m_asking = false;
    double m_observerMs = 0;
};

#pragma once

#include "TRSSAgregator.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QStatusBar;
class QWidget;
class SubmissionStatusStore;

// "Экспорт статусов в CSV…" in the catalogue menu: every catalogue entry with its status, the date of the
// status, the answer or listing page and the date of the last listing check, as a CSV file the author
// names.
class StatusExportCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusExportCommand)

public:
    using EntriesProvider = std::function<QList<TRSSAgregator>()>;

    StatusExportCommand(QMenu *catalogueMenu, SubmissionStatusStore *store, EntriesProvider entries,
                        QStatusBar *statusBar, QWidget *window);

private:
    void exportStatuses();

    QPointer<SubmissionStatusStore> m_store;
    EntriesProvider m_entries;
    QStatusBar *m_statusBar;
    QWidget *m_window;
};

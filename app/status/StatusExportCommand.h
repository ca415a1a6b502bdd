#pragma once

#include <QObject>
#include <QPointer>

class AgregatorList;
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
    // `catalogue` is the document's, which outlives this command.
    StatusExportCommand(QMenu *catalogueMenu, SubmissionStatusStore *store, const AgregatorList &catalogue,
                        QStatusBar *statusBar, QWidget *window);

private:
    void exportStatuses();

    QPointer<SubmissionStatusStore> m_store;
    const AgregatorList &m_catalogue;
    QStatusBar *m_statusBar;
    QWidget *m_window;
};

#pragma once

#include <QObject>
#include <QPointer>

class AgregatorList;
class QMenu;
class QStatusBar;
class QWidget;
class SettingsDocument;
class SubmissionStatusStore;

// "Экспорт статусов в CSV…" in the catalogue menu: every catalogue entry with its status, the date of the
// status, the answer or listing page and the date of the last listing check, as a CSV file the author
// names. While the document has several blog profiles, the author chooses all of them or the one in use,
// and each row starts with its profile's name.
class StatusExportCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusExportCommand)

public:
    // `catalogue` is the document's, which outlives this command.
    StatusExportCommand(QMenu *catalogueMenu, SubmissionStatusStore *store, const AgregatorList &catalogue,
                        QStatusBar *statusBar, QWidget *window);

    // The document whose profiles are offered; it outlives this command.
    void setProfiles(const SettingsDocument *document) { m_document = document; }

private:
    void exportStatuses();

    QPointer<SubmissionStatusStore> m_store;
    const AgregatorList &m_catalogue;
    QStatusBar *m_statusBar;
    QWidget *m_window;
    const SettingsDocument *m_document = nullptr;
};

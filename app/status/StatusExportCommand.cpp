/*
 * Adds the export item to the catalogue menu and, when it is triggered, gathers rows and passes
 * them to the CSV writer. With several profiles the rows are built from each chosen section's
 * record; otherwise they come from the store's own statuses and histories, with no profile part.
 */
#include "status/StatusExportCommand.h"

#include "AgregatorList.h"
#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "StatusExport.h"
#include "SubmissionStatusStore.h"
#include "checks/CsvExport.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStatusBar>

using namespace Qt::StringLiterals;

StatusExportCommand::StatusExportCommand(QMenu *catalogueMenu, SubmissionStatusStore *store,
                                         const AgregatorList &catalogue, QStatusBar *statusBar, QWidget *window)
    : QObject(window)
    , m_store(store)
    , m_catalogue(catalogue)
    , m_statusBar(statusBar)
    , m_window(window)
{
    auto *action = named(new QAction(tr("Экспорт статусов в CSV…"), window), u"actExportStatuses"_s);
    connect(action, &QAction::triggered, this, ErrorReporter::guarded(this, &StatusExportCommand::exportStatuses));
    catalogueMenu->addAction(action);
}

void StatusExportCommand::exportStatuses()
{
    QList<QStringList> rows;
    if (m_store && m_document && m_document->profiles().size() > 1) {
        // The answer is the button's index: 0 takes all profiles, 1 the current one, 2 leaves
        // before a file is asked for.
        const int choice = MessageBox::choose(m_window, tr("Выгрузить статусы всех блогов или только текущего?"),
                                              {tr("Все блоги"), tr("Текущий блог"), tr("Отмена")});
        if (choice == 2)
            return;
        QList<StatusExport::ProfilePart> parts;
        for (const BlogProfileSection &profile : m_document->profiles()) {
            // Matched by section, the key the store's records go by; the name only labels the
            // rows.
            if (choice == 0 || profile.section == m_document->profileSection())
                parts.append({profile.name, m_store->record(profile.section)});
        }
        rows = StatusExport::profileRows(m_catalogue.entries(), parts);
    } else {
        // m_store is a QPointer and turns null when the store is destroyed; the catalogue is then
        // exported with empty statuses and histories.
        rows = StatusExport::rows(m_catalogue.entries(),
                                  m_store ? m_store->statuses() : SubmissionStatusStore::Statuses(),
                                  m_store ? m_store->histories() : SubmissionStatusStore::History());
    }
    const QString path = CsvExport::save(m_window, tr("Экспорт статусов в CSV"), tr("Статусы.csv"), rows);
    if (path.isEmpty())
        return;
    // The message goes away after 10000 ms.
    m_statusBar->showMessage(tr("Статусы сохранены в %1").arg(QDir::toNativeSeparators(path)), 10000);
}

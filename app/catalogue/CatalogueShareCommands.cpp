/*
 * Moves catalogue entries between the settings file and other .ini files. The menu command and a
 * file dropped on the list both end in preview, which compares the incoming file with the current
 * settings and opens a window; nothing is written until that window asks for it. After a
 * successful write the window is closed and the catalogue loaded again. Exports take either the
 * whole catalogue or the list's selection and refuse the settings file itself as their target.
 */
#include "catalogue/CatalogueShareCommands.h"

#include "CatalogueExport.h"
#include "CatalogueImport.h"
#include "ErrorReporter.h"
#include "IniFile.h"
#include "SettingsDocument.h"
#include "catalogue/AgregatorListMenu.h"
#include "catalogue/AgregatorListPanel.h"
#include "catalogue/ImportPreview.h"
#include "catalogue/SettingsFileCommand.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/FileDialog.h"
#include "widgets/Named.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

QString filter()
{
    // A free function has no tr() of its own, so the context is given by hand, the same one the
    // class's texts use.
    return QCoreApplication::translate("CatalogueShareCommands", "Каталоги (*.ini);;Все файлы (*)");
}

// The one local .ini file a drag carries; empty for anything else.
QString droppedCatalogue(const QMimeData *mime)
{
    // Several files at once are refused as a whole rather than the first being picked, since one
    // preview shows one file.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(u".ini"_s, Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

// Canonical paths see through symbolic links, so a link to the settings file counts as that file.
// They are empty for a file that does not exist, and two missing files would then look equal;
// hence the absolute paths unless both exist.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() ? fa.canonicalFilePath() == fb.canonicalFilePath()
                                      : fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

CatalogueShareCommands::CatalogueShareCommands(const Wiring &wiring)
    : QObject(wiring.window)
    , m_wiring(wiring)
{
    auto *import = named(new QAction(tr("Импорт каталога…"), wiring.window), u"actImportCatalogue"_s);
    connect(import, &QAction::triggered, this, ErrorReporter::guarded(this, &CatalogueShareCommands::importCatalogue));
    auto *exportAll = named(new QAction(tr("Экспорт каталога…"), wiring.window), u"actExportCatalogue"_s);
    connect(exportAll, &QAction::triggered, this, [this] { ErrorReporter::guard([this] { exportEntries(false); }); });
    wiring.catalogueMenu->addActions({import, exportAll});

    QMenu *listMenu = wiring.list->menu()->menu();
    auto *exportSelected
        = named(new QAction(tr("Экспорт выбранных в каталог…"), listMenu), u"actExportSelectedCatalogue"_s);
    connect(exportSelected, &QAction::triggered, this,
            [this] { ErrorReporter::guard([this] { exportEntries(true); }); });
    listMenu->addAction(exportSelected);
    // The selection is looked at each time the menu is about to show, so the action needs no
    // updating when the selection changes.
    connect(wiring.list->menu(), &AgregatorListMenu::aboutToShow, exportSelected,
            [this, exportSelected] { exportSelected->setEnabled(!m_wiring.list->selectedEntries().isEmpty()); });

    // An item view receives its drag and drop events on the viewport, so both the permission to
    // drop and the filter belong there and not on the view.
    QWidget *viewport = wiring.list->view()->viewport();
    viewport->setAcceptDrops(true);
    viewport->installEventFilter(this);
}

bool CatalogueShareCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast holds for both cases, because QDragEnterEvent derives from QDragMoveEvent.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // A drag that is not a single .ini file is not consumed, so the viewport handles it as it
        // would without the filter.
        if (droppedCatalogue(drag->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedCatalogue(drop->mimeData());
        if (path.isEmpty())
            return QObject::eventFilter(watched, event);
        drop->acceptProposedAction();
        ErrorReporter::guard([&] { preview(path); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void CatalogueShareCommands::importCatalogue()
{
    const QString path
        = FileDialog::getOpenFileName(m_wiring.window, tr("Импорт каталога"), m_wiring.document->folder(), filter());
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        preview(path);
}

void CatalogueShareCommands::preview(const QString &path)
{
    const Result<IniFile> incoming = CatalogueImport::read(path);
    if (!incoming) {
        ErrorPresenter::show(m_wiring.window, incoming.error());
        return;
    }
    // The settings are read afresh, so that the outcomes shown are weighed against the file as it
    // is now. When the read yields nothing, no window opens.
    const std::optional<IniFile> current = m_wiring.settingsFile->read();
    if (!current)
        return;
    // Only one preview stays open: importing a second file replaces the first window together with
    // its ticks.
    if (m_preview)
        m_preview->close();
    m_preview = new ImportPreview(path, CatalogueImport::weigh(*incoming, *current), m_wiring.window);
    connect(m_preview, &ImportPreview::importRequested, this,
            [this](const QList<CatalogueImport::Entry> &entries, const QList<bool> &taken) {
                ErrorReporter::guard([&] {
                    const Result<CatalogueImport::Summary> summary
                        = CatalogueImport::write(m_wiring.document->filePath(), entries, taken);
                    // A refused write leaves the preview open with its ticks, and the error is
                    // shown over it, so the user can try again.
                    if (!summary) {
                        ErrorPresenter::show(m_preview, summary.error());
                        return;
                    }
                    // Closing from within the window's own signal is sound because
                    // WA_DeleteOnClose defers the deletion until control is back in the event
                    // loop.
                    m_preview->close();
                    m_wiring.settingsFile->loadCatalogue();
                    m_wiring.window->statusBar()->showMessage(summary->text());
                });
            });
    // open() returns at once, unlike exec(), so the import itself has to live in the handler
    // connected above.
    m_preview->open();
}

void CatalogueShareCommands::exportEntries(bool selectedOnly)
{
    // The full export takes the entries the document has loaded and does not read the settings
    // file again.
    const QList<TRSSAgregator> entries
        = selectedOnly ? m_wiring.list->selectedEntries() : m_wiring.document->catalogue().entries();
    const QString caption = selectedOnly ? tr("Экспорт выбранных в каталог") : tr("Экспорт каталога");
    const QString path = FileDialog::getSaveFileName(
        m_wiring.window, caption, QDir(m_wiring.document->folder()).filePath(tr("Каталог.ini")), filter());
    if (path.isEmpty())
        return;
    // The settings file holds the profile too, which an export would lose.
    if (sameFile(path, m_wiring.document->filePath())) {
        ErrorPresenter::show(m_wiring.window,
                             Error(Error::Kind::InvalidInput,
                                   tr("Каталог нельзя выгрузить в файл настроек %1: выберите другой файл")
                                       .arg(QDir::toNativeSeparators(path))));
        return;
    }
    // A Status converts to true when it holds an error, so this branch is the failure.
    if (const Status error = CatalogueExport::write(path, entries)) {
        ErrorPresenter::show(m_wiring.window, *error);
        return;
    }
    // The path is put in last, so a "%1" within a file name is not taken for a place marker.
    m_wiring.window->statusBar()->showMessage(
        tr("Записей выгружено: %1 — %2").arg(entries.size()).arg(QDir::toNativeSeparators(path)));
}

/*
 * Opens one menu for a tree view by filtering the view's context menu events. eventFilter works
 * out the row and the place, showAt enables the commands and pops the menu up, and a triggered
 * command emits a signal with the entry. The entry is not stored: the lookup is called before
 * showing and again on the trigger.
 */
#include "catalogue/AgregatorListMenu.h"

#include "ErrorReporter.h"
#include "widgets/Named.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeView>

using namespace Qt::StringLiterals;

AgregatorListMenu::AgregatorListMenu(QTreeView *list, EntryLookup selected, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_selected(std::move(selected))
    , m_menu(named(new QMenu(list), u"mnuAgregatorList"_s))
    , m_open(named(new QAction(tr("Открыть в HTML Form Viewer"), m_menu), u"actOpenInHTMLViewer"_s))
    , m_remove(named(new QAction(tr("Удалить из каталога"), m_menu), u"actRemoveFromCatalogue"_s))
{
    m_menu->addAction(m_open);
    m_menu->addAction(m_remove);
    // The entry is looked up again here because popup() returns at once and the current row may
    // change while the menu is open. Without an entry nothing is emitted.
    connect(m_open, &QAction::triggered, this, [this] {
        ErrorReporter::guard([this] {
            if (const std::optional<TRSSAgregator> entry = m_selected())
                emit openInInspectorRequested(*entry);
        });
    });
    connect(m_remove, &QAction::triggered, this, [this] {
        ErrorReporter::guard([this] {
            if (const std::optional<TRSSAgregator> entry = m_selected())
                emit removeRequested(*entry);
        });
    });
    // Both: the mouse's menu event reaches the viewport, the keyboard's the view itself.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
}

bool AgregatorListMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || (watched != m_list && watched != m_list->viewport()))
        return QObject::eventFilter(watched, event);
    auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    QPoint globalPos = menuEvent->globalPos();
    if (menuEvent->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = m_list->indexAt(m_list->viewport()->mapFromGlobal(globalPos));
        if (index.isValid())
            m_list->setCurrentIndex(index);
    } else {
        // No mouse position counts here, so the menu opens at the lower left corner of the current
        // row, or in the middle of the list when no row is current.
        const QRect row = m_list->visualRect(m_list->currentIndex());
        const QPoint local = row.isValid() ? row.bottomLeft() : m_list->viewport()->rect().center();
        globalPos = m_list->viewport()->mapToGlobal(local);
    }
    showAt(globalPos);
    return true;
}

void AgregatorListMenu::showAt(const QPoint &globalPos)
{
    const bool hasEntry = m_selected().has_value();
    m_open->setEnabled(hasEntry);
    m_remove->setEnabled(hasEntry);
    emit aboutToShow();
    m_menu->popup(globalPos);
}

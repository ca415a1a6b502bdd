/*
 * Turns context-menu events on the list or its viewport into a popup of one shared menu, which
 * other code fills through menu(). The event filter catches the event and hands it to show(),
 * which picks the row and the popup position.
 */
#include "AgregatorListMenu.h"

#include "Named.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

AgregatorListMenu::AgregatorListMenu(QAbstractItemView *list, QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_menu(named(new QMenu(list), u"mnuAgregatorList"_s))
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

bool AgregatorListMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && (watched == m_list || watched == m_list->viewport())) {
        show(static_cast<const QContextMenuEvent &>(*event));
        // Returning true ends the event here, even when show() finds no row and opens nothing.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AgregatorListMenu::show(const QContextMenuEvent &event)
{
    QPoint at;
    if (event.reason() == QContextMenuEvent::Mouse) {
        const QPoint inViewport = m_list->viewport()->mapFromGlobal(event.globalPos());
        const QModelIndex row = m_list->indexAt(inViewport);
        if (!row.isValid())
            return;
        // The row becomes current before popup(), which returns without waiting for a choice, so
        // commands find the right row.
        m_list->setCurrentIndex(row);
        at = event.globalPos();
    } else {
        const QModelIndex row = m_list->currentIndex();
        if (!row.isValid())
            return;
        at = m_list->viewport()->mapToGlobal(m_list->visualRect(row).bottomLeft());
    }
    if (!m_menu->isEmpty())
        m_menu->popup(at);
}

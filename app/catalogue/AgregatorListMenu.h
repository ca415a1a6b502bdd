#pragma once

#include "TRSSAgregator.h"

#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QTreeView;

// The context menu of the aggregator list, opened by the right mouse button or the keyboard's menu key.
// A right click first makes the row under the mouse the focused one, so the commands act on the row the
// user sees marked. Commands that need an entry are disabled when the focused row has none.
class AgregatorListMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgregatorListMenu)

public:
    using EntryLookup = std::function<std::optional<TRSSAgregator>()>;

    // `selected` gives the entry of the focused row, as the fill commands see it.
    AgregatorListMenu(QTreeView *list, EntryLookup selected, QObject *parent = nullptr);

    // For adding further commands. Actions added here are shown below the built-in ones.
    QMenu *menu() const { return m_menu; }
    // The entry of the focused row, or none.
    std::optional<TRSSAgregator> selected() const { return m_selected(); }

signals:
    void openInInspectorRequested(const TRSSAgregator &entry);
    void removeRequested(const TRSSAgregator &entry);
    // Sent just before the menu shows, so that added commands can update themselves.
    void aboutToShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAt(const QPoint &globalPos);

    QTreeView *m_list;
    EntryLookup m_selected;
    QMenu *m_menu;
    QAction *m_open;
    QAction *m_remove;
};

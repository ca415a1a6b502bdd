#pragma once

#include <QObject>

class QAbstractItemView;
class QContextMenuEvent;
class QMenu;

// The aggregator list's context menu: the right mouse button opens it on the row under the pointer
// (which becomes the focused row), the keyboard's menu key on the focused row. Commands are added by
// the window's feature helpers and act on the focused row.
class AgregatorListMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AgregatorListMenu)

public:
    explicit AgregatorListMenu(QAbstractItemView *list, QObject *parent = nullptr);

    QMenu *menu() const { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QContextMenuEvent &event);

    QAbstractItemView *m_list;
    QMenu *m_menu;
};

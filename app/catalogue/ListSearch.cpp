#include "catalogue/ListSearch.h"

#include "catalogue/AgregatorListModel.h"

#include <QAbstractItemView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

using namespace Qt::StringLiterals;

ListSearch::ListSearch(QLineEdit *edit, QAbstractItemView *view, QObject *parent)
    : QObject(parent)
    , m_edit(edit)
    , m_view(view)
{
    m_edit->setPlaceholderText(tr("Поиск"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setAccessibleName(tr("Поиск в списке агрегаторов"));
    // Owned by the line so that it works only while the line is shown, that is on its own tab.
    auto *find = new QShortcut(QKeySequence::Find, m_edit);
    connect(find, &QShortcut::activated, this, [this] {
        m_edit->setFocus(Qt::ShortcutFocusReason);
        m_edit->selectAll();
    });
    m_edit->setToolTip(tr("Переход к агрегатору, название или адрес которого содержит текст (%1).\n"
                          "Стрелки вниз и вверх: следующий и предыдущий, Enter: открыть, Esc: к списку.")
                           .arg(find->key().toString(QKeySequence::NativeText)));
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { showFound(moveToMatch(0)); });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        const QModelIndex current = m_view->currentIndex();
        if (current.isValid() && matches(current, m_edit->text()))
            emit openRequested();
    });
}

bool ListSearch::matches(const QModelIndex &row, const QString &text)
{
    return row.data(Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive)
        || row.data(AgregatorListModel::UrlRole).toString().contains(text, Qt::CaseInsensitive);
}

int ListSearch::findRow(const QAbstractItemModel &model, const QString &text, int from, bool forward)
{
    const int count = model.rowCount();
    if (count == 0 || text.isEmpty())
        return -1;
    // Under the status column the rows are the list's own, row for row: the list searches its own text,
    // without a variant per row, so that a key typed answers at once in a long list.
    const QAbstractItemModel *source = &model;
    while (const auto *proxy = qobject_cast<const QIdentityProxyModel *>(source))
        source = proxy->sourceModel();
    if (const auto *rows = qobject_cast<const AgregatorListModel *>(source))
        return rows->findRow(text, from, forward);
    from = ((from % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        const int row = forward ? (from + i) % count : (from - i + count) % count;
        if (matches(model.index(row, 0), text))
            return row;
    }
    return -1;
}

bool ListSearch::moveToMatch(int step)
{
    const QAbstractItemModel *model = m_view->model();
    if (!model || m_edit->text().isEmpty())
        return true;
    const QModelIndex current = m_view->currentIndex();
    const int start = current.isValid() ? current.row() + step : 0;
    const int row = findRow(*model, m_edit->text(), start, step >= 0);
    if (row < 0)
        return false;
    // The row found is the only one selected, whatever keys are held down.
    m_view->selectionModel()->setCurrentIndex(model->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(model->index(row, 0));
    return true;
}

void ListSearch::showFound(bool found)
{
    QPalette palette;
    if (!found)
        palette.setColor(QPalette::Base, QColor(255, 215, 215));
    m_edit->setPalette(palette);
    m_edit->setAccessibleDescription(found ? QString() : tr("Не найдено"));
}

bool ListSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            showFound(moveToMatch(key->key() == Qt::Key_Down ? 1 : -1));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Back to the list, on the row the search found.
            m_edit->clear();
            showFound(true);
            m_view->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

#pragma once

#include <QObject>

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;
class QModelIndex;
class QString;

// A search line for a list: typing moves the list's current row to the next row whose text contains the
// typed text; Down and Up go on to the next and the previous such row. The list itself is neither
// filtered nor re-ordered. Enter asks for the current row to be opened; Esc empties the line and
// gives the focus back to the list. The platform's Find key (Ctrl+F) brings the focus to the line.
class ListSearch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListSearch)

public:
    ListSearch(QLineEdit *edit, QAbstractItemView *view, QObject *parent = nullptr);

    // The first row from `from` on (wrapping round) in the given direction whose text contains `text`
    // without regard to case; -1 when there is none.
    static int findRow(const QAbstractItemModel &model, const QString &text, int from, bool forward);
    // Whether the row's shown text (a name or an address) or its address contains `text`, without case.
    static bool matches(const QModelIndex &row, const QString &text);

Q_SIGNALS:
    void openRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves to the match at or after (`step` 0), after (1) or before (-1) the current row.
    bool moveToMatch(int step);
    void showFound(bool found);

    QLineEdit *m_edit;
    QAbstractItemView *m_view;
};

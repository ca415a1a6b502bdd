#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QLineEdit;
class QWidget;

// The edit that a picked field name goes to: the one among a fixed group that had the keyboard focus
// last. After a pick the focus moves on to the next edit of the group that is still empty, so that
// clicking the fields of a form one after another fills the edits in turn.
class FieldPickTarget final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldPickTarget)

public:
    explicit FieldPickTarget(const QList<QLineEdit *> &edits, QObject *parent = nullptr);

    // The edit the next pick goes to: the last focused one, or the first empty one before any had the
    // focus (the first edit when none is empty).
    QLineEdit *current() const;
    // Puts `fieldName` into the current edit and moves the focus on; when an edit of the group already
    // holds it, that edit becomes current and gets the focus instead. Returns the edit written or found.
    QLineEdit *take(const QString &fieldName);
    // Puts the guessed names, one per edit in the group's order, into the edits that are still empty;
    // what the author typed stays. Returns how many edits were filled.
    int fillEmpty(const QStringList &names);
    // Puts the names at `positions` (indexes into the group and into `names`) into those edits, whatever
    // they hold. Returns how many edits got a different name.
    int replace(const QList<int> &positions, const QStringList &names);

private:
    void onFocusChanged(QWidget *old, QWidget *now);

    QList<QPointer<QLineEdit>> m_edits;
    QPointer<QLineEdit> m_last;
};

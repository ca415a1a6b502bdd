/*
 * Decides which line edit of a fixed group receives the next field name, and writes names into the
 * group. The application's focus signal keeps m_last current; current() prefers the window's focus
 * widget, then m_last, then the first empty edit, and take() writes there and moves focus and
 * m_last onward. fillEmpty() and replace() work by index and touch neither. Edits are held as
 * QPointer, so a deleted one reads as null and is passed over.
 */
#include "viewer/FieldPickTarget.h"

#include <QApplication>
#include <QLineEdit>

FieldPickTarget::FieldPickTarget(const QList<QLineEdit *> &edits, QObject *parent)
    : QObject(parent)
{
    for (QLineEdit *edit : edits)
        m_edits.append(edit);
    connect(qApp, &QApplication::focusChanged, this, &FieldPickTarget::onFocusChanged);
}

void FieldPickTarget::onFocusChanged(QWidget *, QWidget *now)
{
    // Focus going to a widget outside the group matches nothing and leaves m_last alone, so a
    // click elsewhere in the window does not lose the target.
    for (const QPointer<QLineEdit> &edit : std::as_const(m_edits)) {
        if (edit && edit == now)
            m_last = edit;
    }
}

QLineEdit *FieldPickTarget::current() const
{
    // The window remembers its focus widget while it is inactive, when no focus change is announced.
    const QWidget *window = m_edits.isEmpty() || !m_edits.first() ? nullptr : m_edits.first()->window();
    if (QWidget *focused = window ? window->focusWidget() : nullptr) {
        for (const QPointer<QLineEdit> &edit : m_edits) {
            if (edit == focused)
                return edit;
        }
    }
    if (m_last)
        return m_last;
    for (const QPointer<QLineEdit> &edit : m_edits) {
        if (edit && edit->text().isEmpty())
            return edit;
    }
    return m_edits.isEmpty() ? nullptr : m_edits.first().data();
}

QLineEdit *FieldPickTarget::take(const QString &fieldName)
{
    // A field some edit already holds is not copied again: that edit becomes the current one, for the
    // author to see or to change.
    for (const QPointer<QLineEdit> &edit : std::as_const(m_edits)) {
        if (edit && edit->text() == fieldName) {
            m_last = edit;
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return edit;
        }
    }
    QLineEdit *target = current();
    if (!target)
        return nullptr;
    // A programmatic change, but undoable with Ctrl+Z like typing.
    target->selectAll();
    target->insert(fieldName);

    const qsizetype at = m_edits.indexOf(target);
    // Starts one past the target and wraps, never returning to it: with 7 edits and at = 5 the
    // order is 6, 0, 1, 2, 3, 4. When none is empty, focus and m_last stay as they are.
    for (qsizetype step = 1; step < m_edits.size(); ++step) {
        QLineEdit *next = m_edits[(at + step) % m_edits.size()];
        if (next && next->text().isEmpty()) {
            // Set directly because setFocus() in an inactive window announces no focus change.
            m_last = next;
            next->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return target;
}

int FieldPickTarget::replace(const QList<int> &positions, const QStringList &names)
{
    int replaced = 0;
    for (const int i : positions) {
        QLineEdit *edit = i >= 0 && i < m_edits.size() ? m_edits[i].data() : nullptr;
        // value() yields an empty string past the end of the list, which the next test skips.
        const QString name = names.value(i);
        if (edit && !name.isEmpty() && edit->text() != name) {
            edit->setText(name);
            ++replaced;
        }
    }
    return replaced;
}

int FieldPickTarget::fillEmpty(const QStringList &names)
{
    int filled = 0;
    for (qsizetype i = 0; i < m_edits.size() && i < names.size(); ++i) {
        QLineEdit *edit = m_edits[i];
        if (edit && edit->text().isEmpty() && !names[i].isEmpty()) {
            edit->setText(names[i]);
            ++filled;
        }
    }
    return filled;
}

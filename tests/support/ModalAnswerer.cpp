/*
 * Answers modal dialogs from a 10 ms timer, which keeps firing inside a dialog's own event loop
 * while the code that opened it is blocked. Each poll looks up the active modal widget, waits out
 * the optional delay, records a message box's contents, then clicks the matching button or sends
 * the key.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

ModalAnswerer::ModalAnswerer(int key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start(10);
}

ModalAnswerer::ModalAnswerer(const QString &buttonText, QObject *parent)
    : ModalAnswerer(Qt::Key_Return, parent)
{
    m_buttonText = buttonText;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_waiting = nullptr;
        return;
    }
    if (m_delayMs > 0) {
        // A different dialog restarts the clock, so each one gets the full delay.
        if (modal != m_waiting) {
            m_waiting = modal;
            m_waitingSince.start();
        }
        if (!m_waitingSince.hasExpired(m_delayMs))
            return;
        m_waiting = nullptr;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // Recorded before answering, because the answer may close and destroy the box.
        Shown s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.textFormat = box->textFormat();
        s.icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            s.buttons.append(b->text());
        const QRect screen = box->screen()->availableGeometry();
        // Allows 8 pixels in total: 5 across and 3 down still passes.
        s.centredOnScreen = (box->frameGeometry().center() - screen.center()).manhattanLength() <= 8;
        shown.append(s);
        // A box without that button falls through to the key press below.
        if (!m_buttonText.isEmpty()) {
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == m_buttonText) {
                    b->click();
                    return;
                }
            }
        }
    }
    QTest::keyClick(modal, Qt::Key(m_key));
}

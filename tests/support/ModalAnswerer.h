#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Presses `key` in every modal dialog that opens while it lives, and remembers what the message boxes
// among them showed, so that a test of code that shows a dialog never hangs on it.
class ModalAnswerer final : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(int key = Qt::Key_Return, QObject *parent = nullptr);
    // Clicks the button with `buttonText` in every message box that has one; presses Return elsewhere.
    explicit ModalAnswerer(const QString &buttonText, QObject *parent = nullptr);

    // Leaves each dialog open for `ms` before answering it, as an author who reads it first.
    void answerAfter(int ms) { m_delayMs = ms; }

    struct Shown
    {
        QString title;
        QString text;
        Qt::TextFormat textFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        bool centredOnScreen = false;
    };
    QList<Shown> shown;

private:
    void poll();

    int m_key;
    QString m_buttonText;
    QTimer m_timer;
    int m_delayMs = 0;
    QPointer<QWidget> m_waiting;
    QElapsedTimer m_waitingSince;
};

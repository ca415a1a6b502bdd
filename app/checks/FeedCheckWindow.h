#pragma once

#include "FeedCheck.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The feed check's window: one line per finding with its severity, and a summary. It does not block the
// main window; closing it abandons a check still running.
class FeedCheckWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedCheckWindow)

public:
    explicit FeedCheckWindow(QWidget *parent = nullptr);

    FeedCheck *check() const { return m_check; }

    // Shows the window and starts a check of `input`, replacing the previous one.
    void start(const FeedCheck::Input &input);

    // The findings as shown, one line each.
    QStringList lines() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void show(const QList<FeedFinding> &findings);

    FeedCheck *m_check;
    QLabel *m_summary;
    QListWidget *m_findings;
    QPushButton *m_again;
    FeedCheck::Input m_input;
};

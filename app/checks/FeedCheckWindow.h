#pragma once

#include "FeedCheck.h"
#include "checks/CheckWindow.h"

class SettingsDocument;

// The feed check's window: one line per finding with its severity, and buttons that check again and copy
// the lines.
class FeedCheckWindow final : public CheckWindowOf<FeedCheck>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedCheckWindow)

public:
    explicit FeedCheckWindow(QWidget *parent = nullptr);

    // Shows the window and starts a check of `input`, replacing the previous one.
    void start(const FeedCheck::Input &input);

    // Where a hub the feed names is added as a ping server.
    void setDocument(const SettingsDocument *document) { m_document = document; }

    // The findings as shown, one line each.
    QStringList lines() const;

protected:
    void cancel() override;

private:
    void showFindings(const QList<FeedFinding> &findings);
    void offerHub();
    void addHub();

    QPushButton *m_again;
    QPushButton *m_addHub;
    const SettingsDocument *m_document = nullptr;
    QUrl m_hub;
    FeedCheck::Input m_input;
};

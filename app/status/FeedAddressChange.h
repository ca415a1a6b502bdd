#pragma once

#include <QObject>
#include <QString>

class QMainWindow;
class SettingsDocument;
class SubmissionStatusStore;

// Carries a change of the blog's or the feed's address through the status record. Directories marked
// "отправлено" or "опубликовано" hold the address they were given; after a save that changed URL or
// RSSURL the author is asked whether to mark them "нужно обновить", so that Ctrl+N leads to them again.
// Only the document's catalogue entries are asked about: a status kept for an entry removed since concerns
// no directory in the list.
class FeedAddressChange final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedAddressChange)

public:
    FeedAddressChange(const SettingsDocument &document, SubmissionStatusStore *store, QMainWindow *window);

private:
    // The addresses the settings file holds now, after a load or a save that went through.
    void remember();
    void onSaved(bool ok);

    const SettingsDocument &m_document;
    SubmissionStatusStore *m_store;
    QMainWindow *m_window;
    QString m_url;
    QString m_rssUrl;
};

#pragma once

#include "TRSSAgregator.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ProfileGroup;
class QAction;
class QMainWindow;
class SubmissionStatusStore;

// Carries a change of the blog's or the feed's address through the status record. Directories marked
// "отправлено" or "опубликовано" hold the address they were given; after a save that changed URL or
// RSSURL the author is asked whether to mark them "нужно обновить", so that Ctrl+N leads to them again.
class FeedAddressChange final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedAddressChange)

public:
    using Entries = std::function<QList<TRSSAgregator>()>;

    // Follows `load` and `save`, which must have been connected to the window's handlers before. Only the
    // entries that `entries` gives (the catalogue as loaded) are asked about: a status kept for an entry
    // removed since concerns no directory in the list.
    FeedAddressChange(ProfileGroup *profile, QAction *load, QAction *save, SubmissionStatusStore *store,
                      Entries entries, QMainWindow *window);

private:
    // The addresses the settings file holds now, after a load or a save that worked.
    void remember();
    void onSaved();

    ProfileGroup *m_profile;
    SubmissionStatusStore *m_store;
    Entries m_entries;
    QMainWindow *m_window;
    QString m_url;
    QString m_rssUrl;
};

#pragma once

#include "AgregatorList.h"
#include "BlogProfile.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AgregatorListMenu;
class ListingCheckWindow;
class QMainWindow;
class QMenu;
class SubmissionStatusStore;

// "Проверить публикацию": in the catalogue menu for every entry that has a listing page and is
// "отправлено", in the list's context menu for the focused entry. An entry found on its listing page
// becomes "опубликовано" with the day and the page; one not found keeps its state and gets the day of the
// check.
class ListingCheckCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListingCheckCommand)

public:
    using ProfileProvider = std::function<BlogProfile()>;

    // `catalogue` is the document's, which outlives this command.
    ListingCheckCommand(QMenu *catalogueMenu, AgregatorListMenu *listMenu, SubmissionStatusStore *store,
                        const AgregatorList &catalogue, ProfileProvider profile, QMainWindow *window);

    // Closes the results window with the main window, which it would otherwise outlive.
    void closeWindow();

private:
    void checkSubmitted();
    void checkOne(const TRSSAgregator &entry);
    void run(const QList<TRSSAgregator> &entries);

    QPointer<SubmissionStatusStore> m_store;
    // The blog profile the running check was started for: its findings go to that profile's record.
    QString m_checkProfile;
    AgregatorListMenu *m_listMenu;
    const AgregatorList &m_catalogue;
    ProfileProvider m_profile;
    QMainWindow *m_window;
    QPointer<ListingCheckWindow> m_results;
};

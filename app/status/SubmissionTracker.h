#pragma once

#include "BlogProfile.h"
#include "TRSSAgregator.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AgregatorListPanel;
class FillCommands;
class HealthCheckWindow;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTreeView;
class QWebEnginePage;
class SettingsDocument;
class SubmissionStatusModel;
class SubmissionStatusStore;
class SubmissionWatcher;
class QUndoStack;

// The window's side of submission tracking: the status column of the aggregator list, the count in the
// status bar, the status commands, the automatic "отправлено" when the author submits a filled form,
// and the catalogue health check.
class SubmissionTracker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmissionTracker)

public:
    using ProfileProvider = std::function<BlogProfile()>;

    // How long the status line says that the directory returned the form.
    static constexpr int ReturnedFormMs = 20000;
    // How long the status line says that the entry opened was sent before.
    static constexpr int NoticeMs = 20000;

    // Hands the list panel its status model. The status file is the one beside the document's settings file,
    // read again at each load of the document.
    SubmissionTracker(const SettingsDocument &document, AgregatorListPanel *list, QStatusBar *statusBar,
                      QWidget *window);
    ~SubmissionTracker() override;

    SubmissionStatusStore *store() const { return m_store; }
    // The window's undo history: every status change and catalogue removal made in this window, one step
    // each however many rows it touched. "Отменить отметку" (Ctrl+Z on the list) takes back the last step,
    // "Повторить отметку" (Ctrl+Shift+Z) makes it again.
    QUndoStack *history() const { return m_history; }
    SubmissionStatusModel *model() const { return m_model; }

    // Takes this tracker's notice off the status line, if it is still there: what it said was about the
    // page or tab that the author has just left.
    void clearMessage();

    // The entry's form submitted in the watched page after `goToSite` or `fillForm` filled it for an entry
    // (the list's current one when the command runs) marks that entry "отправлено" once the directory has
    // answered (SubmissionWatcher); a further step of the form is filled with `profile`.
    void watchSubmissions(QAction *goToSite, QAction *fillForm, ProfileProvider profile);
    // The page those commands fill, with `fill`: once it exists, and before either command first runs.
    void watchPage(QWebEnginePage *page, FillCommands *fill);
    SubmissionWatcher *watcher() const { return m_watcher; }
    // The values for the fill of the entry opened last: the edits while its profile is shown, else what they
    // held when it was opened. Valid after watchSubmissions().
    ProfileProvider fillProfile() const { return m_fillProvider; }

    // The status commands go to the list's context menu and, with their shortcuts, to the list, where they
    // act on the selected rows, and to `page`, where they act on the entry opened last;
    // "Следующий неотправленный" and "Проверить каталог" (of the document's catalogue) to `catalogueMenu`.
    void addCommands(QMenu *catalogueMenu, QAction *goToSite, QWidget *page);

    HealthCheckWindow *healthCheckWindow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rereads the status file; a damaged one is reported in the status bar.
    void reload();
    // Shows what a load of the status file says: `message` when it failed, else the unknown profiles.
    void tellLoad(const QString &message);
    void setSelectedStatus(int state);
    void setOpenedStatus(int state);
    void nextUnsubmitted();
    void checkCatalogue();
    void markDead(const QStringList &urls);
    // Marks `urls` as one step of the undo history, in the record of `profile` (none: the one in use).
    void mark(const QStringList &urls, int state, const QUrl &answer = {}, const QString &profile = {});
    // Says once what records of profiles the settings no longer have the status file holds.
    void mentionUnknownProfiles();
    // Says so in the status line when `url`, being opened, is "отправлено" already.
    void warnIfSent(const QString &url);
    // Takes back the last step of the history, or with `back` false makes the last one undone again.
    void moveInHistory(bool back);
    void showCount();
    // A notice about the page or the list that the author is at, taken off again by clearMessage().
    void showMessage(const QString &text, int timeoutMs = 0);

    const SettingsDocument &m_document;
    QWidget *m_window;
    AgregatorListPanel *m_panel;
    QTreeView *m_list;
    QStatusBar *m_statusBar;
    SubmissionStatusStore *m_store;
    SubmissionStatusModel *m_model;
    QUndoStack *m_history;
    QLabel *m_count;
    QLabel *m_published;
    QPointer<QAction> m_goToSite;
    QPointer<HealthCheckWindow> m_healthCheck;
    SubmissionWatcher *m_watcher = nullptr;
    // The entry go to site opened last: the one the browser shows.
    QString m_opened;
    QString m_message;
    // The profile each entry's last fill was made for, and that profile's values then: a submission or a
    // further step of the form heard after a switch still belongs to it.
    QHash<QString, QString> m_fillProfiles;
    BlogProfile m_fillValues;
    ProfileProvider m_fillProvider;
    QString m_fillProfile;
    QSet<QString> m_mentionedProfiles;
    bool m_started = false;
};

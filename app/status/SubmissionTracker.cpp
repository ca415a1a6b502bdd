/*
 * Ties the aggregator list, the status file and the browser page together for one window. Each
 * status change, whether from a key, the watched page or the catalogue check, ends in mark(),
 * which pushes a StatusMarkCommand on the undo history; the command changes the store, whose
 * signals update the model, and the model's countsChanged refreshes the two counts. Loading goes
 * through reload() and reports through tellLoad(), at once or later by the store's signal. For the
 * page, watchSubmissions() must run before watchPage(), because it builds the value provider that
 * the watcher is given.
 */
#include "status/SubmissionTracker.h"

#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "SubmissionStatusStore.h"
#include "SubmissionWatcher.h"
#include "catalogue/AgregatorListMenu.h"
#include "catalogue/AgregatorListPanel.h"
#include "checks/HealthCheckWindow.h"
#include "status/StatusMarkCommand.h"
#include "status/SubmissionStatusModel.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;
using State = SubmissionStatus::State;

// The window is the parent, so the tracker goes with it and takes the store, the model and the
// history along. The document is held by reference and must outlive the tracker. The two labels
// start without a parent; addPermanentWidget() below gives them to the status bar. No status is
// loaded here: that waits for the document's loaded signal.
SubmissionTracker::SubmissionTracker(const SettingsDocument &document, AgregatorListPanel *list, QStatusBar *statusBar,
                                     QWidget *window)
    : QObject(window)
    , m_document(document)
    , m_window(window)
    , m_panel(list)
    , m_list(list->view())
    , m_statusBar(statusBar)
    , m_store(new SubmissionStatusStore(SubmissionStatusStore::pathForSettings(m_document.filePath()), this))
    , m_model(new SubmissionStatusModel(m_store, this))
    , m_history(new QUndoStack(this))
    , m_count(named(new QLabel, u"lblSubmitted"_s))
    , m_published(named(new QLabel, u"lblPublished"_s))
{
    // A mark shows at once; the file, 100 MB at 100,000 entries with their history, follows.
    m_store->setWritesDeferred(true);
    // A deferred write can fail after the mark that caused it has returned, too late for that
    // command's own failure handler, so the store's signal is shown as well.
    connect(m_store, &SubmissionStatusStore::writeFailed, this,
            [this](const QString &message) { m_statusBar->showMessage(message); });
    list->setStatusModel(m_model);
    statusBar->addPermanentWidget(m_count);
    statusBar->addPermanentWidget(m_published);
    connect(m_model, &SubmissionStatusModel::countsChanged, this, &SubmissionTracker::showCount);
    showCount();
    window->installEventFilter(this);
    connect(&document, &SettingsDocument::loaded, this, &SubmissionTracker::reload);
    connect(m_store, &SubmissionStatusStore::lateLoad, this, &SubmissionTracker::tellLoad);
    // The undo history is kept across a switch of profile, since each command holds the profile it
    // was made for.
    connect(&document, &SettingsDocument::profileChanged, this,
            [this] { m_store->setProfile(m_document.profileSection()); });
}

// Only looks on: the result is the base class's, so the window still gets its close and paint
// events.
bool SubmissionTracker::eventFilter(QObject *watched, QEvent *event)
{
    // The check's window is a top-level window of its own: it would keep the program running.
    if (watched == m_window && event->type() == QEvent::Close && m_healthCheck)
        m_healthCheck->close();
    // The timer of 0 ms runs from the event loop, after this paint has been handled. Settling
    // right here would hold up the very paint that is to show the list first.
    if (watched == m_window && event->type() == QEvent::Paint && m_store->isLoadDue())
        QTimer::singleShot(0, this, [this] { m_store->settle(); });
    return QObject::eventFilter(watched, event);
}

SubmissionTracker::~SubmissionTracker() = default;

void SubmissionTracker::reload()
{
    // The new path is compared before setPath() replaces the old one. Loading the same file again
    // keeps the history.
    const QString path = SubmissionStatusStore::pathForSettings(m_document.filePath());
    // Steps taken on another settings file's entries mean nothing here.
    if (path != m_store->path())
        m_history->clear();
    m_store->setPath(path);
    m_store->setProfile(m_document.profileSection());
    // The first file is read once the window has painted, or sooner when a status is asked for: the list
    // shows at once, its marks and counts follow.
    if (!m_started) {
        // The first load returns here without a result; the store's lateLoad signal brings it to
        // tellLoad(). Later loads run at once and call tellLoad() themselves, where no message
        // stands for success.
        m_started = true;
        m_store->loadLater();
        return;
    }
    tellLoad(m_store->load().value_or(QString()));
}

void SubmissionTracker::tellLoad(const QString &message)
{
    if (!message.isEmpty())
        m_statusBar->showMessage(message);
    else
        mentionUnknownProfiles();
}

// Names each profile once in the tracker's life. With records for A and B and settings that have
// only A, the first load names B; a later load that also finds C names C alone.
void SubmissionTracker::mentionUnknownProfiles()
{
    QStringList unknown;
    for (const QString &profile : m_store->recordedProfiles()) {
        const bool known = std::any_of(m_document.profiles().cbegin(), m_document.profiles().cend(),
                                       [&](const BlogProfileSection &p) { return p.section == profile; });
        if (!known && !m_mentionedProfiles.contains(profile))
            unknown.append(profile);
    }
    if (unknown.isEmpty())
        return;
    for (const QString &profile : std::as_const(unknown))
        m_mentionedProfiles.insert(profile);
    m_statusBar->showMessage(
        tr("В файле статусов есть записи блогов, которых нет в файле настроек: %1. Они сохраняются как были.")
            .arg(unknown.join(u", "_s)));
}

// Published entries are in both numbers: with 3 submitted and 2 published among 40 rows, the first
// label gives 5 of 40 and the second 2. tr() fills %n and picks the plural form, and arg() then
// fills %1 with the row count.
void SubmissionTracker::showCount()
{
    const QString count = tr("Отправлено: %n из %1", nullptr, m_model->submittedCount()).arg(m_model->rowCount());
    m_count->setText(count);
    // Screen readers read the name rather than the text: the numbers must be in it.
    m_count->setAccessibleName(count);
    const QString published = tr("Опубликовано: %1").arg(m_model->countOf(State::Published));
    m_published->setText(published);
    m_published->setAccessibleName(published);
}

// Remembers the text so that clearMessage() can tell this notice from others. A timeout of 0
// leaves it up until it is replaced or cleared.
void SubmissionTracker::showMessage(const QString &text, int timeoutMs)
{
    m_message = text;
    m_statusBar->showMessage(text, timeoutMs);
}

void SubmissionTracker::clearMessage()
{
    // The status bar is shared with load errors, failed writes and other messages. It is cleared
    // only while it still shows the text remembered here, so a newer message stays.
    if (!m_message.isEmpty() && m_statusBar->currentMessage() == m_message)
        m_statusBar->clearMessage();
    m_message.clear();
}

// push() runs the command's redo() at once, so the store has changed when this returns, and the
// stack owns the command. A mark that changed nothing turns obsolete in redo() and is dropped by
// the stack. An empty profile means the one the store is using now.
void SubmissionTracker::mark(const QStringList &urls, int state, const QUrl &answer, const QString &profile)
{
    const SubmissionStatus status{static_cast<State>(state), QDate::currentDate()};
    // Only the watch of the page passes the answering page: that makes the change automatic.
    m_history->push(new StatusMarkCommand(
        m_store, urls, status, answer.isValid(), answer.toString(),
        [this](const Error &error) { m_statusBar->showMessage(error.message()); }, profile));
}

void SubmissionTracker::warnIfSent(const QString &url)
{
    // The page fills as ever; one Enter would send the form a second time.
    const SubmissionStatus status = m_store->status(url);
    // A published entry gives no warning, only one that is still marked as submitted.
    if (status.state != State::Submitted)
        return;
    // Shown directly, not through showMessage(): the page's urlChanged signal runs clearMessage(),
    // which would take a remembered notice off as soon as the entry's page began to open.
    m_statusBar->showMessage(tr("Уже отправлено %1 — повторная заявка может считаться дублем")
                                 .arg(QLocale().toString(status.date, QLocale::ShortFormat)),
                             NoticeMs);
}

void SubmissionTracker::moveInHistory(bool back)
{
    if (back ? !m_history->canUndo() : !m_history->canRedo())
        return;
    // Read before the move: afterwards undoText() and redoText() name other steps, and redo() may
    // set the command's text anew.
    const QString text = back ? m_history->undoText() : m_history->redoText();
    const int steps = m_history->count();
    back ? m_history->undo() : m_history->redo();
    // A step that could not be taken back or made again leaves the history, and has said why.
    if (m_history->count() == steps)
        showMessage((back ? tr("Отменено: ") : tr("Повторено: ")) + text);
}

void SubmissionTracker::watchSubmissions(QAction *goToSite, QAction *fillForm, ProfileProvider profile)
{
    const ProfileProvider edits = profile ? std::move(profile) : [] { return BlogProfile(); };
    // Example: a form is filled under profile A. While A is shown, a further step gets the current
    // edits; after a switch to B it gets A's values as they were at the fill, and not B's.
    m_fillProvider = [this, edits] { return m_fillProfile == m_document.profileSection() ? edits() : m_fillValues; };
    // Runs for both commands and does nothing without a current entry. The profile is recorded by
    // url, so a later fill of the same entry under another profile replaces it. Only the command
    // that opens the site sets m_opened and warns of an earlier submission.
    const auto expect = [this, edits](bool opens) {
        if (const std::optional<TRSSAgregator> entry = m_panel->currentEntry()) {
            m_fillProfile = m_document.profileSection();
            m_fillValues = edits();
            m_fillProfiles.insert(entry->url, m_fillProfile);
            // The watcher exists only after watchPage(); until then the profile and its values are
            // still recorded.
            if (m_watcher)
                m_watcher->expectFill(*entry);
            if (opens) {
                m_opened = entry->url;
                warnIfSent(entry->url);
            }
        }
    };
    connect(goToSite, &QAction::triggered, this, [expect] { expect(true); });
    connect(fillForm, &QAction::triggered, this, [expect] { expect(false); });
}

void SubmissionTracker::watchPage(QWebEnginePage *page, FillCommands *fill)
{
    m_watcher = new SubmissionWatcher(page, fill, m_fillProvider, this);
    // The answer may come after a switch of profile, so the mark goes to the record the form was
    // filled for. A url with no recorded fill gives an empty profile, which mark() takes as the
    // one in use.
    connect(m_watcher, &SubmissionWatcher::submitted, this, [this](const QString &url, const QUrl &answer) {
        mark({url}, int(State::Submitted), answer, m_fillProfiles.value(url));
    });
    connect(m_watcher, &SubmissionWatcher::formReturned, this, [this](const QString &errorText) {
        // Shown for a while only: the page keeps the error beside the form, and the fill line comes back.
        showMessage(errorText.isEmpty() ? tr("Каталог вернул форму") : tr("Каталог вернул форму: ") + errorText,
                    ReturnedFormMs);
    });
    // A notice about the page left behind must not stay beside the next one.
    connect(page, &QWebEnginePage::urlChanged, this, &SubmissionTracker::clearMessage);
}

// The list and the page carry separate actions with the same keys. Each is limited to its widget
// and that widget's children, so focus decides whether a key marks the selected rows or the opened
// entry; window-wide shortcuts would be ambiguous.
void SubmissionTracker::addCommands(QMenu *catalogueMenu, QAction *goToSite, QWidget *page)
{
    QMenu *listMenu = m_panel->menu()->menu();
    m_goToSite = goToSite;

    if (!listMenu->isEmpty())
        listMenu->addSeparator();
    auto *statusMenu = named(listMenu->addMenu(tr("Статус")), u"mnuSubmissionStatus"_s);
    auto *choices = new QActionGroup(statusMenu);
    struct Command
    {
        const char16_t *name;
        // Kept as the untranslated literal that QT_TR_NOOP marks for the catalogue; tr()
        // translates it when the action is made.
        const char *text;
        State state;
        QKeySequence key;
    };
    const Command commands[] = {
        {u"actStatusSubmitted", QT_TR_NOOP("Отправлено"), State::Submitted, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {u"actStatusRefused", QT_TR_NOOP("Отклонено"), State::Refused, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {u"actStatusDead", QT_TR_NOOP("Не работает"), State::Dead, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {u"actStatusPublished", QT_TR_NOOP("Опубликовано"), State::Published, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {u"actStatusNeedsUpdate", QT_TR_NOOP("Нужно обновить"), State::NeedsUpdate, QKeySequence(Qt::CTRL | Qt::Key_5)},
        {u"actStatusNone", QT_TR_NOOP("Снять статус"), State::None, QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    for (const Command &command : commands) {
        auto *action = named(new QAction(tr(command.text), m_list), QString::fromUtf16(command.name));
        action->setShortcut(command.key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setCheckable(true);
        action->setData(int(command.state));
        choices->addAction(action);
        // Copied so that the handlers capture the value: the table of commands is gone once this
        // method returns.
        const int state = int(command.state);
        connect(action, &QAction::triggered, this,
                [this, state] { ErrorReporter::guard([this, state] { setSelectedStatus(state); }); });
        m_list->addAction(action);
        statusMenu->addAction(action);
        if (page) {
            // The same keys while the author reads the directory's page.
            auto *onPage = new QAction(page);
            onPage->setShortcut(command.key);
            onPage->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            connect(onPage, &QAction::triggered, this,
                    [this, state] { ErrorReporter::guard([this, state] { setOpenedStatus(state); }); });
            page->addAction(onPage);
        }
    }

    statusMenu->addSeparator();
    auto *undo = named(new QAction(tr("Отменить отметку"), m_list), u"actStatusUndo"_s);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, this, [this] { ErrorReporter::guard([this] { moveInHistory(true); }); });
    m_list->addAction(undo);
    statusMenu->addAction(undo);
    auto *redo = named(new QAction(tr("Повторить отметку"), m_list), u"actStatusRedo"_s);
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QAction::triggered, this, [this] { ErrorReporter::guard([this] { moveInHistory(false); }); });
    m_list->addAction(redo);
    statusMenu->addAction(redo);
    // The signals below tell only of changes, so the state for an empty history is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);

    // The focused row's status shows as the checked choice.
    connect(statusMenu, &QMenu::aboutToShow, this, [this, choices] {
        // Set anew at each opening, since the focus and the statuses change in between.
        // setChecked() does not emit triggered, so showing the menu marks nothing. The check
        // reflects the focused row alone, while a choice acts on all selected rows.
        const QModelIndex focused = m_list->currentIndex();
        const int state = int(focused.isValid() ? m_model->status(focused.row()).state : State::None);
        for (QAction *action : choices->actions()) {
            action->setEnabled(focused.isValid());
            action->setChecked(action->data().toInt() == state);
        }
    });

    auto *next = named(new QAction(tr("Следующий неотправленный"), m_window), u"actNextUnsubmitted"_s);
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(next, &QAction::triggered, this, ErrorReporter::guarded(this, &SubmissionTracker::nextUnsubmitted));
    m_window->addAction(next);
    catalogueMenu->addAction(next);
    listMenu->addAction(next);

    auto *check = named(new QAction(tr("Проверить каталог"), m_window), u"actCheckCatalogue"_s);
    connect(check, &QAction::triggered, this, ErrorReporter::guarded(this, &SubmissionTracker::checkCatalogue));
    catalogueMenu->addAction(check);
}

void SubmissionTracker::setSelectedStatus(int state)
{
    // All urls are read before the first change: each change makes the model signal.
    QStringList urls;
    for (int row : m_panel->selectedRows())
        urls.append(m_model->url(row));
    // One key press would otherwise overwrite a whole afternoon's record.
    if (urls.size() > 1) {
        const auto chosen = static_cast<State>(state);
        const QString question = chosen == State::None
            ? tr("Снять статус у выбранных агрегаторов (%1)?").arg(urls.size())
            : tr("Отметить выбранные агрегаторы (%1) как «%2»?").arg(urls.size()).arg(SubmissionStatus::text(chosen));
        if (!MessageBox::ask(m_window, question))
            return;
    }
    // With no row selected the list of urls is empty, and the command drops out of the history as
    // one that changed nothing.
    mark(urls, state);
}

// Acts on one entry at most, so it asks nothing. The row is checked against the model because
// there may be no opened row in the list.
void SubmissionTracker::setOpenedStatus(int state)
{
    const int row = m_panel->openedRow();
    if (row >= 0 && row < m_model->rowCount())
        mark({m_model->url(row)}, state);
}

void SubmissionTracker::nextUnsubmitted()
{
    // The list's marks may still wait for the file.
    m_store->settle();
    const int rows = m_model->rowCount();
    const QModelIndex current = m_list->currentIndex();
    // The current row is a candidate itself, unless the browser already shows it.
    int from = current.isValid() ? current.row() : 0;
    // Without this step the command would stop at the entry just opened for as long as its status
    // still wants a submission.
    if (current.isValid() && m_model->url(from) == m_opened)
        ++from;
    // Visits each row once and wraps round: with 5 rows and row 3 already open, the order is 4, 0,
    // 1, 2, 3. From the last row, from becomes 5 and the remainder brings it to 0. An empty list
    // skips the loop, so there is no division by zero.
    for (int step = 0; step < rows; ++step) {
        const int row = (from + step) % rows;
        SubmissionStatus status;
        status.state = m_model->state(row);
        if (status.wantsSubmission()) {
            // The row is selected before the trigger, because the handler in watchSubmissions()
            // reads the panel's current entry.
            m_panel->selectRow(row);
            if (m_goToSite)
                m_goToSite->trigger();
            return;
        }
    }
    showMessage(tr("Неотправленных агрегаторов в списке нет."));
}

void SubmissionTracker::checkCatalogue()
{
    // The window is made at the first check and used again, with its signal connected once. The
    // pointer turns null if the window is destroyed, and the next check then makes a new one. The
    // catalogue is passed at each start, so a check uses the entries of that moment.
    if (!m_healthCheck) {
        m_healthCheck = new HealthCheckWindow(m_window);
        connect(m_healthCheck, &HealthCheckWindow::markDeadRequested, this, &SubmissionTracker::markDead);
    }
    m_healthCheck->start(m_document.catalogue());
}

// All urls become one undo step in the record of the profile in use now, without the question that
// setSelectedStatus() asks.
void SubmissionTracker::markDead(const QStringList &urls)
{
    mark(urls, int(State::Dead));
}

// Null until the first check has been started.
HealthCheckWindow *SubmissionTracker::healthCheckWindow() const
{
    return m_healthCheck;
}

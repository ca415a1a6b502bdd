/*
 * Adds the menu command for the ping servers and manages the life of their window. The window is
 * created by the first open() and reused after that, and it gets the blog as a callback so that it
 * can ask for the current values itself. An event filter on the main window closes it at the end.
 */
#include "checks/PingCommands.h"

#include "ErrorReporter.h"
#include "checks/PingWindow.h"
#include "widgets/Named.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>

using namespace Qt::StringLiterals;

PingCommands::PingCommands(QMenu *catalogueMenu, const SettingsDocument &document, std::function<PingBlog()> blog,
                           QMainWindow *window)
    : QObject(window)
    , m_document(document)
    , m_blog(std::move(blog))
    , m_window(window)
{
    auto *open = named(new QAction(tr("Пинг-серверы…"), window), u"actPingServers"_s);
    connect(open, &QAction::triggered, this, ErrorReporter::guarded(this, &PingCommands::open));
    catalogueMenu->addAction(open);
    window->installEventFilter(this);
}

bool PingCommands::eventFilter(QObject *watched, QEvent *event)
{
    // A window of its own: it would keep the program running, and its pings with it.
    if (watched == m_window && event->type() == QEvent::Close && m_pingWindow)
        m_pingWindow->close();
    return QObject::eventFilter(watched, event);
}

void PingCommands::open()
{
    // Checked each time because the pointer becomes null if the window is deleted; a new one is
    // then made.
    if (!m_pingWindow)
        m_pingWindow = new PingWindow(m_document, m_blog, m_window);
    m_pingWindow->open();
}

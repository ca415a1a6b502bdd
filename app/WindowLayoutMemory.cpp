/*
 * Keeps the main window's geometry, maximized state and splitter positions in an INI file between
 * runs. save() and restore() share the same keys, so a key changed for one must change for the
 * other. restore() finds splitters by searching the window, so it has to run after they are
 * created and named.
 */
#include "WindowLayoutMemory.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString GeometryKey = u"window/geometry"_s;
const QString MaximizedKey = u"window/maximized"_s;

QString splitterKey(const QSplitter *splitter)
{
    // The object name is the key: renaming a splitter loses its stored position, and two with one
    // name would share an entry.
    return u"splitters/"_s + splitter->objectName();
}

} // namespace

WindowLayoutMemory::WindowLayoutMemory(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

std::unique_ptr<QSettings> WindowLayoutMemory::settings()
{
    // An INI file even on Windows: the program keeps nothing in the registry.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Tarvelo"_s, u"layout"_s);
}

bool WindowLayoutMemory::fitsAScreen(const QRect &geometry)
{
    if (!geometry.isValid())
        return false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect available = screen->availableGeometry();
        const QRect shown = available.intersected(geometry);
        // The top edge carries the title bar: the user must be able to grab it.
        const bool topEdgeShown = geometry.top() >= available.top() && geometry.top() < available.bottom() - 20;
        // One screen must show at least 100 by 50 pixels, or the full side when the window is
        // smaller: a window 80 wide needs all 80. On a screen whose available rows are 0 to 1079,
        // the top may be at most 1058.
        if (topEdgeShown && shown.width() >= std::min(geometry.width(), 100)
            && shown.height() >= std::min(geometry.height(), 50))
            return true;
    }
    return false;
}

void WindowLayoutMemory::restore()
{
    const std::unique_ptr<QSettings> stored = settings();
    // With nothing stored this is a null rectangle, which fitsAScreen() refuses, so the window
    // keeps its default place and the maximized flag is not read.
    const QRect geometry = stored->value(GeometryKey).toRect();
    if (fitsAScreen(geometry)) {
        m_window->setGeometry(geometry);
        // Maximizing comes after setGeometry(), so the window has a normal size to return to.
        if (stored->value(MaximizedKey).toBool())
            m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    }
    const QList<QSplitter *> splitters = m_window->findChildren<QSplitter *>();
    for (QSplitter *splitter : splitters) {
        if (!splitter->objectName().isEmpty())
            splitter->restoreState(stored->value(splitterKey(splitter)).toByteArray());
    }
}

void WindowLayoutMemory::save() const
{
    const std::unique_ptr<QSettings> stored = settings();
    // normalGeometry() gives the size outside the maximized state; geometry() would store the full
    // screen as the normal size.
    stored->setValue(GeometryKey, m_window->normalGeometry());
    stored->setValue(MaximizedKey, m_window->isMaximized());
    const QList<QSplitter *> splitters = m_window->findChildren<QSplitter *>();
    for (const QSplitter *splitter : splitters) {
        if (!splitter->objectName().isEmpty())
            stored->setValue(splitterKey(splitter), splitter->saveState());
    }
}

#include "window/WindowLayoutMemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

const QString GeometryKey = u"window/geometry"_s;
const QString MaximizedKey = u"window/maximized"_s;

QString splitterKey(const QSplitter *splitter)
{
    return u"splitters/"_s + splitter->objectName();
}

// The least a pane of a splitter keeps: what its widget needs, and never less than a usable strip.
constexpr int MinimumPaneSize = 100;

int minimumPaneSize(const QSplitter *splitter, const QWidget *pane)
{
    const bool horizontal = splitter->orientation() == Qt::Horizontal;
    const QSize hint = pane->minimumSizeHint().expandedTo(pane->minimumSize());
    return std::max(horizontal ? hint.width() : hint.height(), MinimumPaneSize);
}

// A layout file written by hand or by another version may hold any sizes: huge ones overflow the splitter's
// sums and leave a pane at zero width. Such sizes are scaled down to `total` and each pane gets at least its
// minimum; sizes that are fine stay exactly as saved.
void keepEachPaneShown(QSplitter *splitter, int total)
{
    QList<int> sizes = splitter->sizes();
    qint64 sum = 0;
    bool fine = true;
    for (int i = 0; i < sizes.size(); ++i) {
        const QWidget *pane = splitter->widget(i);
        sum += sizes[i];
        if (!pane->isHidden() && (sizes[i] < minimumPaneSize(splitter, pane) || sizes[i] > QWIDGETSIZE_MAX / 16))
            fine = false;
    }
    if (fine && sum <= QWIDGETSIZE_MAX)
        return;
    for (int i = 0; i < sizes.size(); ++i) {
        const QWidget *pane = splitter->widget(i);
        if (pane->isHidden())
            continue;
        const int scaled = sum > 0 ? int(double(sizes[i]) * total / double(sum)) : 0;
        sizes[i] = std::max(scaled, minimumPaneSize(splitter, pane));
    }
    splitter->setSizes(sizes);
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
        if (topEdgeShown && shown.width() >= std::min(geometry.width(), 100)
            && shown.height() >= std::min(geometry.height(), 50))
            return true;
    }
    return false;
}

void WindowLayoutMemory::restore()
{
    const std::unique_ptr<QSettings> stored = settings();
    const QRect geometry = stored->value(GeometryKey).toRect();
    if (fitsAScreen(geometry))
        m_window->setGeometry(geometry);
    // A window that was maximised from its start has no normal geometry worth keeping; it is still
    // maximised again, over whatever size it would have had. Some window managers ignore a state set before
    // the window is first mapped, so the request waits until it is shown.
    if (stored->value(MaximizedKey).toBool())
        m_window->installEventFilter(this);
    const QList<QSplitter *> splitters = m_window->findChildren<QSplitter *>();
    for (QSplitter *splitter : splitters) {
        if (splitter->objectName().isEmpty())
            continue;
        const QList<int> own = splitter->sizes();
        if (splitter->restoreState(stored->value(splitterKey(splitter)).toByteArray()))
            keepEachPaneShown(splitter, std::max(int(std::accumulate(own.begin(), own.end(), qint64(0))), 1));
    }
}

bool WindowLayoutMemory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        // The show event comes before the platform window is mapped: maximise on the next turn.
        QMetaObject::invokeMethod(
            this, [this] { m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowLayoutMemory::save() const
{
    const std::unique_ptr<QSettings> stored = settings();
    stored->setValue(GeometryKey, m_window->normalGeometry());
    stored->setValue(MaximizedKey, m_window->isMaximized());
    const QList<QSplitter *> splitters = m_window->findChildren<QSplitter *>();
    for (const QSplitter *splitter : splitters) {
        if (!splitter->objectName().isEmpty())
            stored->setValue(splitterKey(splitter), splitter->saveState());
    }
}

/*
 * Builds labels tied to their controls and browser views, with browserView relying on browserPage
 * for the page.
 */
#include "widgets/FormWidgets.h"

#include "BrowserProfile.h"
#include "WebPage.h"
#include "widgets/Named.h"

#include <QLabel>
#include <QWebEngineView>

namespace FormWidgets {

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    // Has no parent yet, so the caller must place it in a layout or widget that owns it.
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QWebEngineView *browserView(const QString &name, QWidget *parent)
{
    auto *view = named(new QWebEngineView(parent), name);
    browserPage(view);
    return view;
}

QWebEnginePage *browserPage(QWebEngineView *view)
{
    // Parented to the view, so the page is deleted with it.
    auto *page = new WebPage(sharedBrowserProfile(), view);
    view->setPage(page);
    return page;
}

} // namespace FormWidgets

/*
 * Builds two kinds of ready-made controls: a label tied to its field, and a web view with its page
 * already set.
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
    // The label has no parent yet, so the layout or widget that takes it becomes its owner.
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QWebEngineView *browserView(const QString &name, QWidget *parent)
{
    auto *view = named(new QWebEngineView(parent), name);
    view->setPage(new WebPage(sharedBrowserProfile(), view));
    return view;
}

} // namespace FormWidgets

#pragma once

class QLabel;
class QString;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

// Controls that both tabs build the same way.
namespace FormWidgets {

// A label that names `buddy` for the keyboard (its Alt key) and for screen readers.
QLabel *buddyLabel(const QString &text, QWidget *buddy);
// An embedded browser on the program's shared browser profile, whose page opens new windows in place.
QWebEngineView *browserView(const QString &name, QWidget *parent);
// Gives `view`, made without a page, its page of that kind.
QWebEnginePage *browserPage(QWebEngineView *view);

} // namespace FormWidgets

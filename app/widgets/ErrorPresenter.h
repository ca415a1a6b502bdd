#pragma once

#include "Error.h"

class QWidget;

// The one way a foreseeable failure reaches the author. Faults (exceptions nobody expected, signals) go to
// the crash reporter instead, never here.
namespace ErrorPresenter {

enum class Place { WarningBox, StatusLine };

// A page that did not open is told on the status line, where page loading tells how it goes; every other
// failure stops a command the author gave, and a warning box says so before anything else happens.
Place placeFor(Error::Kind kind);

// Shows error.text() where its kind belongs: the status line of `parent`'s main window, or a warning box
// modal on `parent`. Without a main window the box is used.
void show(QWidget *parent, const Error &error);

} // namespace ErrorPresenter

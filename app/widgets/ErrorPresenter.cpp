/*
 * Sends an error's text to the main window's status line or to a warning box, depending on its
 * kind.
 */
#include "widgets/ErrorPresenter.h"

#include "widgets/MessageBox.h"

#include <QMainWindow>
#include <QStatusBar>

namespace ErrorPresenter {

Place placeFor(Error::Kind kind)
{
    // Lists every kind without a default, so a compiler can warn when a new one is added.
    switch (kind) {
    case Error::Kind::AddressRefused:
        return Place::StatusLine;
    case Error::Kind::MissingFile:
    case Error::Kind::NotRegularFile:
    case Error::Kind::ReadFailed:
    case Error::Kind::InvalidContent:
    case Error::Kind::WriteRefused:
    case Error::Kind::InvalidInput:
    case Error::Kind::ClipboardRefused:
        break;
    }
    return Place::WarningBox;
}

void show(QWidget *parent, const Error &error)
{
    // The cast gives null when the top-level window is a dialog, and the box is used then.
    auto *window = parent ? qobject_cast<QMainWindow *>(parent->window()) : nullptr;
    if (window && placeFor(error.kind()) == Place::StatusLine)
        window->statusBar()->showMessage(error.text());
    else
        MessageBox::showWarning(parent, error.text());
}

} // namespace ErrorPresenter

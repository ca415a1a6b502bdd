#pragma once

#include "PingServer.h"

#include <optional>

class QWidget;

// Asks for a new ping server: its address, kind and an optional name.
namespace PingServerDialog {

std::optional<PingServer> ask(QWidget *parent);

// Answers the next ask() with `server` (or a cancel, for none) without showing the dialog. For tests.
void setNextAnswer(std::optional<PingServer> server);

} // namespace PingServerDialog

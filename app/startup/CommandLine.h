#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

// The options the program answers on the terminal, --help and --version, in the program's language; and
// --lang, which Translations reads.
namespace CommandLine {

// Answers --help or --version on `out`, before any window or display is needed. Returns the exit code when
// the program should end there. Any other argument is left alone: the crash reporter restarts the program
// with the same command line, and Qt reads its own options.
std::optional<int> answer(const QStringList &arguments, QTextStream &out);
std::optional<int> answer(int argc, char *argv[]);

} // namespace CommandLine

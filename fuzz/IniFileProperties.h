#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Runs one input through the settings-file code and checks what that code promises: reading and writing
// back an unchanged file gives the same bytes; a written value reads back the same, in memory and after a
// reload; the file in memory reads as its reload does; every other section reads as before; and every
// line the edit does not concern stays byte for byte (where the file keeps its encoding).
//
// The input is a settings file, optionally followed by "\0ops\0" and edits, each four fields separated by
// NUL bytes: an operation ('s' sets a value, 'a' appends a section, 'r' removes a section; other bytes
// pick one of them), a section name, a key and a value (UTF-8). Without edits a fixed set of edits is
// made that exercises encodings, quoting, new sections and removal.
namespace IniFileProperties {

// The first property that failed, described, or nothing when all held.
std::optional<QString> check(const QByteArray &input);

} // namespace IniFileProperties

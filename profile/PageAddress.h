#pragma once

#include <QString>
#include <QUrl>

// Where a catalogue address, or one the author types, leads in a browser. Every load of a catalogue or
// typed address goes through here.
namespace PageAddress {

// An address naming an existing file relative to `folder` (the settings file's) opens that file; any
// other address is a web address, with "https://" or "http://" optional. Only http, https and file
// addresses come out: a catalogue is a file anyone may hand over, and a "javascript:" or "data:" address
// would run code in the page on screen. Refused, empty or malformed addresses give an invalid QUrl.
QUrl resolve(const QString &address, const QString &folder);

} // namespace PageAddress

#pragma once

#include "BlogProfile.h"
#include "TRSSAgregator.h"

#include <QByteArray>

// The blog and catalogue entries the tests fill forms with.
namespace SampleData {

// "Заметки" at http://blog.example/, with its feed, address, keywords and description.
BlogProfile profile();
// The profile's section in a settings file, with the title "Notes" and the description "About".
QByteArray blogSection();
// An entry at http://agg.example/ whose six fields are named after themselves: "url", "rss", "title",
// "dsc", "keys", "email".
TRSSAgregator selfNamedEntry(const QString &keyDelimiter = QStringLiteral(", "));

} // namespace SampleData

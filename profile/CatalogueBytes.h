#pragma once

#include <QByteArrayView>

class IniFile;

// Catalogue sections read from a file's bytes (IniFile::forEachSection), as the catalogue's reader and
// editor do for every section at once: ASCII is compared as it stands, and only other bytes are decoded.
namespace CatalogueBytes {

// Which of CatalogueKeys::All a key line names, without regard to case; -1 for none.
int keyIndex(QByteArrayView key, const IniFile &ini);

// Whether a section of this name is an aggregator's (AgregatorSection::isAgregatorSection).
bool isAgregatorName(QByteArrayView name, const IniFile &ini);

} // namespace CatalogueBytes

/*
 * Looks up rows of the key table by role or spelling and lists them in the orders its users need.
 * The pointers lead into All, so they stay valid for the whole run.
 */
#include "CatalogueKeys.h"

#include <algorithm>

namespace CatalogueKeys {

const CatalogueKey &of(CatalogueRole role)
{
    const auto it = std::find_if(All.begin(), All.end(), [role](const CatalogueKey &k) { return k.role == role; });
    Q_ASSERT(it != All.end());
    return *it;
}

const CatalogueKey *find(QStringView key)
{
    // Case counts here: "URL" finds nothing.
    const auto it = std::find_if(All.begin(), All.end(), [key](const CatalogueKey &k) { return k.key == key; });
    return it == All.end() ? nullptr : &*it;
}

QList<const CatalogueKey *> fileOrder()
{
    QList<const CatalogueKey *> keys;
    // Two passes keep the order of All within each group, so key_delimiter comes before
    // field_category.
    for (const bool optional : {false, true}) {
        for (const CatalogueKey &k : All) {
            if (k.optional() == optional)
                keys.append(&k);
        }
    }
    return keys;
}

QList<const CatalogueKey *> pageFields()
{
    QList<const CatalogueKey *> keys;
    for (const CatalogueKey &k : All) {
        if (k.namesPageField())
            keys.append(&k);
    }
    return keys;
}

QList<const CatalogueKey *> fillOrder()
{
    QList<const CatalogueKey *> keys = pageFields();
    std::sort(keys.begin(), keys.end(),
              [](const CatalogueKey *a, const CatalogueKey *b) { return a->fillOrder < b->fillOrder; });
    return keys;
}

} // namespace CatalogueKeys

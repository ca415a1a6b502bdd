/*
 * Walks CatalogueKeys::All and reads each value through the pointer to member stored with its key,
 * so a key added to that table appears here without further code.
 */
#include "SectionGenerator.h"

#include "CatalogueKeys.h"
#include "IniValue.h"
#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

QStringList SectionGenerator::lines(const TRSSAgregator &fields)
{
    QStringList lines{u"[SITExx]"_s};
    for (const CatalogueKey &k : CatalogueKeys::All) {
        const QString &value = fields.*k.member;
        if (!k.optional() || !value.isEmpty())
            lines.append(k.key + u'=' + IniValue::written(value));
    }
    return lines;
}

QString SectionGenerator::text(const TRSSAgregator &fields)
{
    return lines(fields).join(u'\n');
}

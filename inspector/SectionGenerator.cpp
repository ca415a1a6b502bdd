#include "SectionGenerator.h"

#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

QStringList SectionGenerator::lines(const TRSSAgregator &fields)
{
    return {
        u"[SITExx]"_s,
        u"url="_s + fields.url,
        u"field_url="_s + fields.field_url,
        u"field_rss_url="_s + fields.field_rss_url,
        u"field_rss_name="_s + fields.field_rss_name,
        u"field_dsc="_s + fields.field_dsc,
        u"field_keys="_s + fields.field_keys,
        u"field_email="_s + fields.field_email,
        u"key_delimiter="_s + fields.key_delimiter,
    };
}

QString SectionGenerator::text(const TRSSAgregator &fields)
{
    return lines(fields).join(u'\n');
}

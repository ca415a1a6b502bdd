#include "SectionGenerator.h"

#include "TRSSAgregator.h"

using namespace Qt::StringLiterals;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The settings file trims a value's outer blanks and one pair of enclosing quotes when it reads it, so
// such a value is put in quotes, as the settings-file writer does, to read back exactly as typed.
QString quotedIfNeeded(const QString &value)
{
    const bool needsQuotes = !value.isEmpty()
        && (isBlank(value.front()) || isBlank(value.back())
            || (value.size() >= 2 && value.front() == u'"' && value.back() == u'"'));
    return needsQuotes ? u'"' + value + u'"' : value;
}

} // namespace

QStringList SectionGenerator::lines(const TRSSAgregator &fields)
{
    QStringList lines{
        u"[SITExx]"_s,
        u"url="_s + quotedIfNeeded(fields.url),
        u"field_url="_s + quotedIfNeeded(fields.field_url),
        u"field_rss_url="_s + quotedIfNeeded(fields.field_rss_url),
        u"field_rss_name="_s + quotedIfNeeded(fields.field_rss_name),
        u"field_dsc="_s + quotedIfNeeded(fields.field_dsc),
        u"field_keys="_s + quotedIfNeeded(fields.field_keys),
        u"field_email="_s + quotedIfNeeded(fields.field_email),
        u"key_delimiter="_s + quotedIfNeeded(fields.key_delimiter),
    };
    if (!fields.field_category.isEmpty())
        lines.insert(8, u"field_category="_s + quotedIfNeeded(fields.field_category));
    if (!fields.name.isEmpty())
        lines.append(u"name="_s + quotedIfNeeded(fields.name));
    if (!fields.listing_url.isEmpty())
        lines.append(u"listing_url="_s + quotedIfNeeded(fields.listing_url));
    return lines;
}

QString SectionGenerator::text(const TRSSAgregator &fields)
{
    return lines(fields).join(u'\n');
}

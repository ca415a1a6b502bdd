#include "GeneratedSection.h"

void GeneratedSection::wrote(const QString &code, const TRSSAgregator &fields)
{
    m_code = code;
    m_fields = fields;
}

GeneratedSection::Source GeneratedSection::sourceFor(const QString &code, const TRSSAgregator &fields) const
{
    // An empty box has nothing of the author's to keep.
    if (code.trimmed().isEmpty() || code == m_code)
        return Source::Fields;
    return fields == m_fields ? Source::Code : Source::Ask;
}

/*
 * Converts between eight line edits and a catalogue entry. Reading and showing walk the same table
 * of member pointers, so an edit's position in the list alone decides which field it stands for.
 */
#include "InspectorEdits.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The entry's fields in the edits' order.
std::array<QString TRSSAgregator::*, 8> fields()
{
    return {&TRSSAgregator::url,           &TRSSAgregator::field_url,
            &TRSSAgregator::field_rss_url, &TRSSAgregator::field_rss_name,
            &TRSSAgregator::field_dsc,     &TRSSAgregator::field_keys,
            &TRSSAgregator::field_email,   &TRSSAgregator::key_delimiter};
}

} // namespace

InspectorEdits::InspectorEdits(const QList<QLineEdit *> &edits, QPlainTextEdit *code)
    : m_edits(edits)
    , m_code(code)
{
    // The loops index edits 0 to 7 unchecked, so eight is a precondition; release builds normally
    // drop this assertion.
    Q_ASSERT(m_edits.size() == 8);
}

TRSSAgregator InspectorEdits::entry() const
{
    TRSSAgregator entry;
    const auto members = fields();
    for (size_t i = 0; i < members.size(); ++i)
        entry.*members[i] = m_edits[qsizetype(i)]->text();
    return entry;
}

void InspectorEdits::show(const TRSSAgregator &entry)
{
    const auto members = fields();
    for (size_t i = 0; i < members.size(); ++i)
        m_edits[qsizetype(i)]->setText(entry.*members[i]);
    m_code->clear();
}

void InspectorEdits::clear()
{
    TRSSAgregator empty;
    empty.key_delimiter = u","_s;
    show(empty);
}

QStringList InspectorEdits::fieldNames() const
{
    QStringList names;
    // Index 0 is the page address and 7 the delimiter; only 1 to 6, field_url to field_email, name
    // form fields.
    for (qsizetype i = 1; i <= 6; ++i)
        names.append(m_edits[i]->text());
    return names;
}

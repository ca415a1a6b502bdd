#include "viewer/InspectorEdits.h"

#include "SectionGenerator.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The entry's fields in the edits' order.
std::array<QString TRSSAgregator::*, 9> fields()
{
    return {&TRSSAgregator::url,           &TRSSAgregator::field_url,
            &TRSSAgregator::field_rss_url, &TRSSAgregator::field_rss_name,
            &TRSSAgregator::field_dsc,     &TRSSAgregator::field_keys,
            &TRSSAgregator::field_email,   &TRSSAgregator::key_delimiter,
            &TRSSAgregator::field_category};
}

} // namespace

InspectorEdits::InspectorEdits(const QList<QLineEdit *> &edits, QLineEdit *name, QPlainTextEdit *code,
                               QLineEdit *listing)
    : m_edits(edits)
    , m_name(name)
    , m_listing(listing)
    , m_code(code)
{
    Q_ASSERT(m_edits.size() == 9);
}

TRSSAgregator InspectorEdits::entry() const
{
    TRSSAgregator entry;
    const auto members = fields();
    for (size_t i = 0; i < members.size(); ++i)
        entry.*members[i] = m_edits[qsizetype(i)]->text();
    entry.name = m_name->text();
    if (m_listing)
        entry.listing_url = m_listing->text();
    return entry;
}

void InspectorEdits::show(const TRSSAgregator &entry)
{
    const auto members = fields();
    for (size_t i = 0; i < members.size(); ++i)
        m_edits[qsizetype(i)]->setText(entry.*members[i]);
    m_name->setText(entry.name);
    if (m_listing)
        m_listing->setText(entry.listing_url);
    m_code->clear();
    m_generated.wrote({}, this->entry());
}

void InspectorEdits::clear()
{
    TRSSAgregator empty;
    empty.key_delimiter = u","_s;
    show(empty);
}

void InspectorEdits::offerName(const QString &name)
{
    if (m_name->text().isEmpty())
        m_name->setText(name);
}

void InspectorEdits::generate()
{
    const TRSSAgregator fields = entry();
    const QString code = SectionGenerator::text(fields);
    m_code->setPlainText(code);
    // Read back: the box may store the text differently from how it was given.
    m_generated.wrote(m_code->toPlainText(), fields);
}

bool InspectorEdits::settleCodeForAdd(QWidget *dialogParent)
{
    switch (m_generated.sourceFor(m_code->toPlainText(), entry())) {
    case GeneratedSection::Source::Fields:
        generate();
        return true;
    case GeneratedSection::Source::Code:
        return true;
    case GeneratedSection::Source::Ask:
        break;
    }
    switch (MessageBox::choose(dialogParent,
                               u"После «Сформировать код» изменены и поля, и код раздела. Что записать в каталог?"_s,
                               {u"По полям"_s, u"Как в коде"_s, u"Отмена"_s})) {
    case 0:
        generate();
        return true;
    case 1:
        return true;
    default:
        return false;
    }
}

QStringList InspectorEdits::fieldNames() const
{
    QStringList names;
    for (qsizetype i = 1; i <= 6; ++i)
        names.append(m_edits[i]->text());
    names.append(m_edits[8]->text());
    return names;
}

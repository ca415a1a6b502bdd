/*
 * Maps between a catalogue entry, a set of line edits keyed by role, and the code box. Every write
 * to the box made here is recorded in m_generated with the fields it belongs to;
 * settleCodeForAdd() compares that record with the present code and fields to decide which side
 * counts. Code that changes the box without recording it will look like an edit by the author.
 */
#include "viewer/InspectorEdits.h"

#include "SectionGenerator.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

InspectorEdits::InspectorEdits(Edits edits, QPlainTextEdit *code)
    : m_edits(std::move(edits))
    , m_code(code)
{
    for ([[maybe_unused]] const CatalogueKey &k : CatalogueKeys::All)
        Q_ASSERT(edit(k.role));
}

QLineEdit *InspectorEdits::edit(CatalogueRole role) const
{
    for (const auto &[r, edit] : m_edits) {
        if (r == role)
            return edit;
    }
    // Null for a role without an edit; callers such as offerName() use the result unchecked and
    // rely on the constructor's full set.
    return nullptr;
}

TRSSAgregator InspectorEdits::entry() const
{
    TRSSAgregator entry;
    // CatalogueKeys::of(role).member is a pointer to member, so one loop serves all the fields;
    // show() runs the same mapping backwards.
    for (const auto &[role, edit] : m_edits)
        entry.*CatalogueKeys::of(role).member = edit->text();
    return entry;
}

void InspectorEdits::show(const TRSSAgregator &entry)
{
    for (const auto &[role, edit] : m_edits)
        edit->setText(entry.*CatalogueKeys::of(role).member);
    m_code->clear();
    // Records an empty code box against the fields as the edits now hold them, which makes this
    // state the baseline for later comparison. `this->` is needed because the parameter hides the
    // method.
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
    QLineEdit *nameEdit = edit(CatalogueRole::Name);
    if (nameEdit->text().isEmpty())
        nameEdit->setText(name);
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
    // Reached only for Source::Ask. The case numbers follow the order of the button list, so
    // reordering the buttons means reordering the cases; any other result counts as cancelling.
    switch (MessageBox::choose(dialogParent,
                               tr("После «Сформировать код» изменены и поля, и код раздела. Что записать в каталог?"),
                               {tr("По полям"), tr("Как в коде"), tr("Отмена")})) {
    case 0:
        generate();
        return true;
    case 1:
        return true;
    default:
        return false;
    }
}

QList<QLineEdit *> InspectorEdits::fieldEdits() const
{
    QList<QLineEdit *> edits;
    for (const CatalogueKey *k : CatalogueKeys::pageFields())
        edits.append(edit(k->role));
    return edits;
}

QStringList InspectorEdits::fieldNames() const
{
    QStringList names;
    for (const QLineEdit *edit : fieldEdits())
        names.append(edit->text());
    return names;
}

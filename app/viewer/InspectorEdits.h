#pragma once

#include "CatalogueKeys.h"
#include "GeneratedSection.h"
#include "TRSSAgregator.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <utility>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The inspector's edits, one per key of the catalogue entry, and its code box, read and written as one
// catalogue entry.
class InspectorEdits final
{
    Q_DECLARE_TR_FUNCTIONS(InspectorEdits)

public:
    using Edits = QList<std::pair<CatalogueRole, QLineEdit *>>;

    // `edits` holds an edit for every key of CatalogueKeys::All.
    InspectorEdits(Edits edits, QPlainTextEdit *code);

    TRSSAgregator entry() const;
    // Shows the entry's fields and empties the code box, which no longer matches them.
    void show(const TRSSAgregator &entry);
    // Empty fields, "," as the delimiter, an empty code box.
    void clear();
    // Puts `name` in the name edit when that is empty.
    void offerName(const QString &name);
    // Writes the section the edits make into the code box.
    void generate();
    // Makes the code box hold what "Добавить в каталог" writes: the section generated again from the edits,
    // the code as the author typed it, or, when both changed since the last generation, what the author
    // chooses in a question modal on `dialogParent`. False when the author cancelled.
    bool settleCodeForAdd(QWidget *dialogParent);

    QLineEdit *edit(CatalogueRole role) const;
    // The edits of the page fields' names, in the order of CatalogueKeys::pageFields().
    QList<QLineEdit *> fieldEdits() const;
    // Their texts, in that order.
    QStringList fieldNames() const;

private:
    Edits m_edits;
    QPlainTextEdit *m_code;
    GeneratedSection m_generated;
};

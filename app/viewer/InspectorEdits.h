#pragma once

#include "GeneratedSection.h"
#include "TRSSAgregator.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The inspector's nine field edits, its name edit and its code box read and written as one catalogue
// entry, in the order of the entry's keys (Edit1 the page address ... Edit8 the keyword delimiter, Edit9
// the category field).
class InspectorEdits final
{
public:
    // `listing` is the edit of the listing page (Edit10).
    InspectorEdits(const QList<QLineEdit *> &edits, QLineEdit *name, QPlainTextEdit *code,
                   QLineEdit *listing = nullptr);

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
    // The field names (Edit2 ... Edit7, then Edit9), in the mapping's order.
    QStringList fieldNames() const;

private:
    QList<QLineEdit *> m_edits;
    QLineEdit *m_name;
    QLineEdit *m_listing;
    QPlainTextEdit *m_code;
    GeneratedSection m_generated;
};

#pragma once

#include "TRSSAgregator.h"

#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

// The inspector's eight field edits and its code box read and written as one catalogue entry, in the
// order of the entry's keys (Edit1 the page address ... Edit8 the keyword delimiter).
class InspectorEdits final
{
public:
    InspectorEdits(const QList<QLineEdit *> &edits, QPlainTextEdit *code);

    TRSSAgregator entry() const;
    // Shows the entry's fields and empties the code box, which no longer matches them.
    void show(const TRSSAgregator &entry);
    // Empty fields, "," as the delimiter, an empty code box.
    void clear();
    // The six field names (Edit2 ... Edit7), in the mapping's order.
    QStringList fieldNames() const;

private:
    QList<QLineEdit *> m_edits;
    QPlainTextEdit *m_code;
};

#pragma once

#include "TRSSAgregator.h"

#include <QString>

// What the section generator last wrote into the code box, and from which field values, so that
// "Добавить в каталог" writes what the author sees: the edits when only they changed since, the code
// when only it was edited by hand, and a question when both were.
class GeneratedSection final
{
public:
    enum class Source {
        Fields, // generate the section again from the edits
        Code, // write the code box as it is
        Ask, // both changed: the author chooses
    };

    // The code box now holds `code`, written by the program from the edits' values `fields` (the empty
    // text too, when the box was emptied along with the edits).
    void wrote(const QString &code, const TRSSAgregator &fields);

    // Where the section to add comes from, with the code box holding `code` and the edits `fields` now.
    Source sourceFor(const QString &code, const TRSSAgregator &fields) const;

private:
    QString m_code;
    TRSSAgregator m_fields;
};

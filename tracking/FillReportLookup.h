#pragma once

#include "FieldLookup.h"
#include "FillReport.h"

#include <QStringList>

class QWebEnginePage;

// Looks an entry's field names up with the fill script's look-up mode, so a check finds exactly what a
// fill would. When names are missing and a replacement guess is set, each missing name gets the field
// the guess picks for that row on the same page.
class FillReportLookup final : public FieldLookup
{
public:
    // The page fields every entry has, in the order a replacement guess answers (CatalogueKeys::pageFields()).
    static const QStringList GuessOrder;

    // Calls `done` with one field name per entry of GuessOrder; `known` holds the names that were
    // found (empty where a name is missing). It may never call `done` if the page goes away.
    using ReplacementGuess = std::function<void(QWebEnginePage *page, const QStringList &known,
                                                std::function<void(const QStringList &)> done)>;

    explicit FillReportLookup(ReplacementGuess guess = {});

    // Lets the look-up find fields in frames of another origin, as the fill does.
    void prepare(PageModel &page) override;
    void lookUp(PageModel &page, const TRSSAgregator &entry, Done done) override;

    // The findings of a look-up report: one per row that has a field name.
    static QList<FieldFinding> findings(const FillReport &report);
    // Puts the guessed names (in GuessOrder) into the findings whose name is missing; a guess equal to a
    // name that the entry already uses elsewhere or to the missing name itself is no suggestion.
    static void addReplacements(QList<FieldFinding> &findings, const QStringList &guessed);
    // A form of several pages shows only some of the fields at first: when some names are found and a form
    // can be sent, the missing ones without a replacement may be on the next step.
    static void markLaterStep(QList<FieldFinding> &findings, bool sendableForm);

private:
    ReplacementGuess m_guess;
};

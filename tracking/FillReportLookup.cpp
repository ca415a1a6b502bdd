/*
 * Turns the fill script's look-up report into findings about an entry's field names and, where
 * names are missing, asks an optional guess for likely replacements. lookUp drives it: the report
 * becomes findings, the guess's answer is merged in, the later-step marks are set, and only then
 * does done run. The lists passed to and from the guess are matched by their position in
 * GuessOrder.
 */
#include "FillReportLookup.h"

#include "CatalogueKeys.h"
#include "FieldName.h"
#include "FillInput.h"
#include "PageModel.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

const QStringList FillReportLookup::GuessOrder = [] {
    QStringList keys;
    // Optional keys are left out, so a finding for one of them has no position here and never gets
    // a guess.
    for (const CatalogueKey *k : CatalogueKeys::pageFields()) {
        if (!k->optional())
            keys.append(k->key);
    }
    return keys;
}();

FillReportLookup::FillReportLookup(ReplacementGuess guess)
    : m_guess(std::move(guess))
{
}

QList<FieldFinding> FillReportLookup::findings(const FillReport &report)
{
    QList<FieldFinding> out;
    for (const FillReportRow &row : report.rows) {
        if (row.fieldName.isEmpty() || row.outcome == FillReportRow::Outcome::Skipped)
            continue;
        FieldFinding finding;
        finding.catalogueField = row.catalogueField;
        finding.name = row.fieldName;
        switch (row.outcome) {
        case FillReportRow::Outcome::Filled:
        case FillReportRow::Outcome::Differs:
        case FillReportRow::Outcome::Hidden:
        case FillReportRow::Outcome::NoChoice:
            finding.kind = FieldFinding::Kind::TextField;
            break;
        case FillReportRow::Outcome::NotTextField:
            finding.kind = FieldFinding::Kind::OtherKind;
            finding.otherKind = row.kind;
            break;
        // A field that the fill failed on counts as missing too. Skipped rows were already passed
        // over above, so that label only completes the switch.
        case FillReportRow::Outcome::Failed:
        case FillReportRow::Outcome::Missing:
        case FillReportRow::Outcome::Skipped:
            finding.kind = FieldFinding::Kind::Missing;
            break;
        }
        out.append(finding);
    }
    return out;
}

void FillReportLookup::addReplacements(QList<FieldFinding> &findings, const QStringList &guessed)
{
    QStringList used;
    for (const FieldFinding &finding : std::as_const(findings))
        used.append(finding.name);
    for (FieldFinding &finding : findings) {
        if (finding.kind != FieldFinding::Kind::Missing)
            continue;
        // For a field outside GuessOrder indexOf gives -1, and value() answers an empty string for
        // that as for a list that is too short, so neither case needs a check of its own.
        const QString guess = guessed.value(GuessOrder.indexOf(finding.catalogueField));
        if (!guess.isEmpty() && !FieldName::contains(used, guess))
            finding.replacement = guess;
    }
}

void FillReportLookup::markLaterStep(QList<FieldFinding> &findings, bool sendableForm)
{
    const bool anyFound = std::any_of(findings.begin(), findings.end(),
                                      [](const FieldFinding &f) { return f.kind == FieldFinding::Kind::TextField; });
    // Reads the replacements, so it has to run after addReplacements; before it, a name could get
    // both a mark and a replacement.
    for (FieldFinding &finding : findings) {
        finding.laterStep
            = sendableForm && anyFound && finding.kind == FieldFinding::Kind::Missing && finding.replacement.isEmpty();
    }
}

void FillReportLookup::prepare(PageModel &page)
{
    installFrameAgent(page);
}

void FillReportLookup::lookUp(PageModel &page, const TRSSAgregator &entry, Done done)
{
    QPointer<QWebEnginePage> webPage = page.page();
    // The guess is captured by value, so the callback works without this object, and the QPointer
    // turns null if the web page is destroyed before the report comes.
    lookUpFields(page, entry, [guess = m_guess, webPage, done = std::move(done)](const FillReport &report) {
        QList<FieldFinding> found = findings(report);
        const bool anyMissing = std::any_of(
            found.begin(), found.end(), [](const FieldFinding &f) { return f.kind == FieldFinding::Kind::Missing; });
        if (!guess || !anyMissing || !webPage) {
            markLaterStep(found, report.sendableForm);
            done(found);
            return;
        }
        // One slot for each GuessOrder entry, empty until a text field is found for it: with three
        // entries and only the second found, the list is empty, name, empty.
        QStringList known(GuessOrder.size());
        for (const FieldFinding &finding : std::as_const(found)) {
            const qsizetype role = GuessOrder.indexOf(finding.catalogueField);
            if (finding.kind == FieldFinding::Kind::TextField && role >= 0)
                known[role] = finding.name;
        }
        guess(webPage, known, [found, done, sendable = report.sendableForm](const QStringList &guessed) mutable {
            addReplacements(found, guessed);
            markLaterStep(found, sendable);
            done(found);
        });
    });
}

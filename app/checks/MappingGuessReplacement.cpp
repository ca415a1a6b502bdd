#include "checks/MappingGuessReplacement.h"

#include "MappingGuess.h"

#include <QWebEnginePage>

FillReportLookup::ReplacementGuess mappingGuessReplacement()
{
    return [](QWebEnginePage *page, const QStringList &known, std::function<void(const QStringList &)> done) {
        // Owned by the page, so an abandoned page takes its guess with it.
        auto *guess = new MappingGuess(page, page);
        QObject::connect(guess, &MappingGuess::guessed, guess, [guess, done](const QStringList &names) {
            guess->deleteLater();
            done(names);
        });
        guess->guess(known);
    };
}

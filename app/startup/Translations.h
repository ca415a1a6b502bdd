#pragma once

#include <QStringList>

// The program's language and the catalogues that give it: Russian, the language the texts are written in,
// or English. Qt's own texts (context menus, standard dialogs, the browser's menus and error pages) follow
// the same choice.
namespace Translations {

inline const QString Russian = QStringLiteral("ru");
inline const QString English = QStringLiteral("en");

// The language for a system whose user interface languages are `uiLanguages`, first preferred first:
// Russian for Russian and for the bare C and POSIX locales, English for anything else.
QString forSystem(const QStringList &uiLanguages);
// `--lang ru|en` from `arguments` when given, else the choice kept by the menu, else the system's.
QString choose(const QStringList &arguments);

// The choice made in the menu, kept in the layout file for the next start; empty when none was made.
QString stored();
void store(const QString &language);

// After the application object, before the first window or browser page. Replaces the catalogues of an
// earlier call.
void install(const QString &language);

} // namespace Translations

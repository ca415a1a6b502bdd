#pragma once

// Makes Qt's own texts (context menus, standard dialogs, the browser's menus and error pages) Russian,
// like the rest of the program.
namespace Translations {

// After the application object, before the first browser page.
void install();

} // namespace Translations

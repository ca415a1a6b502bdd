/*
 * Adds a view menu with a language submenu, and stores the language picked there for the next
 * start. The constructor ticks the current choice; choose() runs on a pick and changes no text in
 * the running window.
 */
#include "window/LanguageMenu.h"

#include "startup/Translations.h"
#include "widgets/Named.h"

#include <QActionGroup>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::StringLiterals;

LanguageMenu::LanguageMenu(QMainWindow *window, QAction *before)
    : QObject(window)
    , m_window(window)
{
    auto *view = named(new QMenu(tr("Вид"), window), u"mnuView"_s);
    window->menuBar()->insertMenu(before, view);
    QMenu *languages = named(view->addMenu(tr("Язык")), u"mnuLanguage"_s);
    auto *note = named(languages->addAction(tr("Действует со следующего запуска")), u"actLanguageNote"_s);
    // Disabled because it is only a line of explanation; it stays outside the group of choices.
    note->setEnabled(false);
    languages->addSeparator();

    const QString running = QLocale().language() == QLocale::English ? Translations::English : Translations::Russian;
    const QString stored = Translations::stored();
    // The stored choice wins over the running language, so a pick made earlier in this run is
    // still the one ticked.
    const QString checked = stored.isEmpty() ? running : stored;
    // An action group is exclusive by default: ticking one language clears the other.
    auto *group = new QActionGroup(languages);
    const struct
    {
        QString language;
        QString name;
    } choices[] = {{Translations::Russian, tr("Русский")}, {Translations::English, u"English"_s}};
    for (const auto &choice : choices) {
        auto *action = named(languages->addAction(choice.name), u"actLanguage_"_s + choice.language);
        action->setCheckable(true);
        action->setChecked(choice.language == checked);
        action->setActionGroup(group);
        // triggered comes only from a user's pick, so the setChecked() above stores nothing.
        connect(action, &QAction::triggered, this, [this, language = choice.language] { choose(language); });
    }
}

void LanguageMenu::choose(const QString &language)
{
    Translations::store(language);
    m_window->statusBar()->showMessage(tr("Язык программы сменится при следующем запуске"), 10000);
}

#include "startup/Translations.h"

#include "window/WindowLayoutMemory.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace Translations {

namespace {

const QString LanguageKey = u"view/language"_s;

// What install() put in, taken out again by the next install().
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

bool isKnown(const QString &language)
{
    return language == Russian || language == English;
}

void installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A missing catalogue leaves those texts in their source language; the program works all the same.
    if (!translator->load(locale, name, u"_"_s, folder))
        return;
    translator->setParent(QCoreApplication::instance());
    installed().append(translator.get());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

QString forSystem(const QStringList &uiLanguages)
{
    const QString first = uiLanguages.value(0);
    if (first.isEmpty() || first == u"C"_s || first == u"POSIX"_s)
        return Russian;
    return QLocale(first).language() == QLocale::Russian ? Russian : English;
}

QString choose(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(u"--lang"_s);
    QString given = at >= 0 ? arguments.value(at + 1) : QString();
    for (const QString &argument : arguments) {
        if (argument.startsWith(u"--lang="_s))
            given = argument.mid(7);
    }
    if (isKnown(given))
        return given;
    const QString kept = stored();
    return isKnown(kept) ? kept : forSystem(QLocale::system().uiLanguages());
}

QString stored()
{
    return WindowLayoutMemory::settings()->value(LanguageKey).toString();
}

void store(const QString &language)
{
    WindowLayoutMemory::settings()->setValue(LanguageKey, language);
}

void install(const QString &language)
{
    const QLocale locale = language == Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                               : QLocale(QLocale::English, QLocale::UnitedStates);
    // Qt WebEngine takes its own pages' language from the default locale when it starts; dates shown in the
    // window follow it too.
    QLocale::setDefault(locale);
    for (const QPointer<QTranslator> &translator : std::as_const(installed()))
        delete translator.get();
    installed().clear();
    // Russian needs its catalogue only for the plural forms: the source texts are Russian.
    installCatalogue(locale, u"tarvelo"_s, u":/i18n"_s);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : {u"qtbase"_s, u"qtwebengine"_s})
        installCatalogue(locale, catalogue, folder);
}

} // namespace Translations

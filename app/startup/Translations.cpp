#include "startup/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace Translations {

void install()
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Qt WebEngine takes its own pages' language from the default locale when it starts.
    QLocale::setDefault(russian);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : {u"qtbase"_s, u"qtwebengine"_s}) {
        auto translator = std::make_unique<QTranslator>();
        // A missing catalogue leaves Qt's texts in English; the program works all the same.
        if (!translator->load(russian, catalogue, u"_"_s, folder))
            continue;
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

} // namespace Translations

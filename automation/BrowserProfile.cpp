#include "BrowserProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>

using namespace Qt::StringLiterals;

QWebEngineProfile *sharedBrowserProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        // Parented to the application so that it outlives every page made with it.
        profile = new QWebEngineProfile(u"Tarvelo"_s, QCoreApplication::instance());
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!dataDir.isEmpty()) {
            profile->setPersistentStoragePath(QDir(dataDir).filePath(u"browser"_s));
            profile->setCachePath(QDir(dataDir).filePath(u"browser-cache"_s));
        }
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        // The program speaks Russian; sites that can should too.
        profile->setHttpAcceptLanguage(u"ru, en"_s);
    }
    return profile;
}

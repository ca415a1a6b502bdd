#include "BrowserProfile.h"

#include "BrowserStorageWatch.h"
#include "LocalPageGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>

using namespace Qt::StringLiterals;

namespace {

constexpr int HttpCacheMaxBytes = 50 * 1024 * 1024;

} // namespace

QWebEngineProfile *sharedBrowserProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString storagePath = dataDir.isEmpty() ? QString() : QDir(dataDir).filePath(u"browser"_s);
        // The first pass runs before the profile opens anything in its folder.
        BrowserStorageLimit limit(storagePath);
        if (!storagePath.isEmpty())
            limit.prune();

        // Parented to the application so that it outlives every page made with it.
        profile = new QWebEngineProfile(u"Tarvelo"_s, QCoreApplication::instance());
        if (!storagePath.isEmpty()) {
            profile->setPersistentStoragePath(storagePath);
            profile->setCachePath(QDir(dataDir).filePath(u"browser-cache"_s));
            new BrowserStorageWatch(std::move(limit), profile);
        }
        // The HTTP cache has a folder of its own, which the engine keeps within this size.
        profile->setHttpCacheMaximumSize(HttpCacheMaxBytes);
        // Session cookies too: many directories keep a login in one, and it should outlast a restart.
        profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        // The program speaks Russian; sites that can should too.
        profile->setHttpAcceptLanguage(u"ru, en"_s);
        LocalPageGuard::install(profile);
    }
    return profile;
}

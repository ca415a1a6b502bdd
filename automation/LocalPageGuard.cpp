#include "LocalPageGuard.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

using namespace Qt::StringLiterals;

LocalPageGuard::LocalPageGuard(QObject *parent)
    : QWebEngineUrlRequestInterceptor(parent)
{
}

void LocalPageGuard::install(QWebEngineProfile *profile)
{
    QWebEngineSettings *settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    profile->setUrlRequestInterceptor(new LocalPageGuard(profile));
}

namespace {

// What a local page may still ask for: files, which the engine's setting confines, and what the page makes
// itself.
bool isLocal(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == u"file"_s || scheme == u"data"_s || scheme == u"blob"_s || scheme == u"about"_s;
}

} // namespace

bool LocalPageGuard::blocks(const QWebEngineUrlRequestInfo &info)
{
    if (isLocal(info.requestUrl()))
        return false;
    // A document opened from a file asks.
    if (info.initiator().scheme() == u"file"_s)
        return true;
    // A frame inside one asks, whatever its own origin: the top document is local.
    const bool topDocument = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
    if (!topDocument && info.firstPartyUrl().scheme() == u"file"_s)
        return true;
    // A frame of no origin (a data: or sandboxed frame) takes the page elsewhere, perhaps through a new
    // window, which the browser opens in place and which then names the new address as the first party:
    // nothing here tells whether the frame sits in a local page, so this is refused in any page. The
    // author's own loads, history steps and reloads carry no initiator either, and always go through.
    if (topDocument && info.initiator().isEmpty()) {
        switch (info.navigationType()) {
        case QWebEngineUrlRequestInfo::NavigationTypeLink:
        case QWebEngineUrlRequestInfo::NavigationTypeFormSubmitted:
        case QWebEngineUrlRequestInfo::NavigationTypeOther:
            return true;
        case QWebEngineUrlRequestInfo::NavigationTypeTyped:
        case QWebEngineUrlRequestInfo::NavigationTypeBackForward:
        case QWebEngineUrlRequestInfo::NavigationTypeReload:
        case QWebEngineUrlRequestInfo::NavigationTypeRedirect:
            return false;
        }
    }
    return false;
}

void LocalPageGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (blocks(info))
        info.block(true);
}

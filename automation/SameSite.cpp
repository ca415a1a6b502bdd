#include "SameSite.h"

#include <QHostAddress>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace SameSite {

namespace {

// Qt has no public API for the public suffix list, but its cookie jar consults it: a cookie is refused
// for a domain that is a public suffix ("co.uk", "github.io"), unless that domain is the host itself.
class SuffixCheck final : public QNetworkCookieJar
{
public:
    bool isPublicSuffix(const QString &domain) const
    {
        QNetworkCookie cookie("a", "b");
        cookie.setDomain(u"."_s + domain);
        // A host one label below the domain: the jar then judges the domain alone.
        return !validateCookie(cookie, QUrl(u"http://tarvelo-probe."_s + domain + u"/"_s));
    }
};

} // namespace

QString registrableDomain(const QString &host)
{
    const QString lower = host.toLower();
    if (lower.isEmpty() || !QHostAddress(lower).isNull() || lower.startsWith(u'['))
        return lower;
    const QStringList labels = lower.split(u'.');
    const SuffixCheck check;
    // The shortest suffix of two labels or more that is not public. Starting at two keeps names under
    // a top-level label the list does not know (".test", ".localhost") apart.
    for (qsizetype count = 2; count < labels.size(); ++count) {
        const QString suffix = labels.sliced(labels.size() - count).join(u'.');
        if (check.isPublicSuffix(suffix))
            continue;
        return suffix;
    }
    return lower;
}

bool matches(const QUrl &requested, const QUrl &shown)
{
    const QString want = requested.host().toLower();
    const QString got = shown.host().toLower();
    if (want == got)
        return true;
    if (want.isEmpty() || got.isEmpty())
        return false;
    return registrableDomain(want) == registrableDomain(got);
}

} // namespace SameSite

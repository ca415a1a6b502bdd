/*
 * Turns address text into a URL fit for a browser, or into an invalid one.
 */
#include "PageAddress.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace PageAddress {

QUrl resolve(const QString &address, const QString &folder)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed(), folder);
    static const QStringList schemes{u"http"_s, u"https"_s, u"file"_s};
    if (!url.isValid() || !schemes.contains(url.scheme()))
        return {};
    return url;
}

} // namespace PageAddress

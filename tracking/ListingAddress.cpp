/*
 * Fills the placeholders of a listing address pattern with the percent-encoded, trimmed values of
 * a blog profile.
 */
#include "ListingAddress.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace ListingAddress {

QString expand(const QString &pattern, const BlogProfile &profile)
{
    const std::pair<QString, QString> values[] = {{u"{url}"_s, profile.url.trimmed()},
                                                  {u"{rss}"_s, profile.rssUrl.trimmed()},
                                                  {u"{title}"_s, profile.title.trimmed()}};
    QString out;
    out.reserve(pattern.size());
    // One pass, so a value that itself holds "{rss}" is not expanded again.
    for (qsizetype at = 0; at < pattern.size();) {
        bool replaced = false;
        for (const auto &[name, value] : values) {
            if (QStringView(pattern).sliced(at).startsWith(name)) {
                out += QString::fromLatin1(QUrl::toPercentEncoding(value));
                at += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += pattern.at(at++);
    }
    return out;
}

} // namespace ListingAddress

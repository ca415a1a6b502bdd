#pragma once

#include "BlogProfile.h"

#include <QString>

// A catalogue entry's listing_url with the profile put in: "{url}", "{rss}" and "{title}" become the blog's
// address, the feed's address and the blog's title, percent-encoded, so a search page gets them as one
// query value each ("https://dir.example/search?q={url}").
namespace ListingAddress {

QString expand(const QString &pattern, const BlogProfile &profile);

} // namespace ListingAddress

#pragma once

#include <QString>

class QUrl;

// Whether a page shown belongs to the site that was asked for, so that the blog profile is not typed into
// a site the page has sent the author to.
namespace SameSite {

// The part of `host` that a site owns: the host's shortest parent domain of two labels or more that is
// not a public suffix ("www.example.co.uk" gives "example.co.uk", "user.github.io" gives itself). An IP
// address, a single-label name or a host that is itself a public suffix gives itself.
QString registrableDomain(const QString &host);

// `shown` is on the same host as `requested` or shares its registrable domain: "www.", other subdomains
// and http to https pass. Scheme and port do not count; file addresses match each other.
bool matches(const QUrl &requested, const QUrl &shown);

} // namespace SameSite

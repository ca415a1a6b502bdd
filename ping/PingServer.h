#pragma once

#include "Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class IniFile;

// A service that takes pings: an XML-RPC endpoint (weblogUpdates) or a WebSub hub. The settings file
// holds each in a section "PING<n>", apart from the catalogue.
struct PingServer
{
    enum class Kind {
        XmlRpc,
        WebSub,
    };
    enum class Method {
        ExtendedPing,
        Ping,
    };

    // "PING<n>"; empty for a server not yet written.
    QString section;
    QString url;
    Kind kind = Kind::XmlRpc;
    Method method = Method::ExtendedPing;
    QString name = {};

    bool operator==(const PingServer &) const = default;

    // The name, or the address for a server without one.
    QString title() const { return name.isEmpty() ? url : name; }
    // "XML-RPC", "WebSub".
    static QString kindText(Kind kind);
    // "weblogUpdates.extendedPing", "weblogUpdates.ping".
    static QString methodName(Method method);
};

// The ping sections of the settings file. Keys are read without regard to case; `kind` and `method` take
// their defaults when missing or unknown. A file without ping sections reads and writes as before.
namespace PingServers {

inline constexpr char16_t Prefix[] = u"PING";

// The number of a ping section "PING<n>", or -1 when the name is not one.
int number(QStringView sectionName);

QList<PingServer> read(const IniFile &ini);

// The first of a feed's `hubs` that no WebSub server of `servers` has, addresses compared as feed
// addresses are; none when all are listed.
std::optional<QUrl> unlistedHub(const QList<PingServer> &servers, const QList<QUrl> &hubs);

// Appends a section "PING<n>" (one above the largest) for `server` in one atomic write of the file at
// `path`; its keys are written only where they differ from the defaults. Returns the new section's name.
// A value one line cannot hold is refused (kind InvalidInput) and nothing is written.
Result<QString> append(const QString &path, const PingServer &server);
// Removes the named sections in one atomic write, after a backup generation of the file: either all go or
// the file stays as it was.
Status remove(const QString &path, const QStringList &sections);

} // namespace PingServers

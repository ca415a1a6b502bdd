/*
 * Translates between ping servers and their sections in the settings file. read() lists the
 * sections whose names number() recognises; append() and remove() make their changes inside
 * IniFile::modify(), whose callback returns an error to give up the change. keysOf() and read()
 * have to agree on key names and defaults, because a value that keysOf() leaves out comes back as
 * whatever read() assumes for a missing key.
 */
#include "PingServer.h"

#include "FeedLinks.h"
#include "IniFile.h"
#include "IniValue.h"

#include <QCoreApplication>
#include <QLatin1StringView>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView UrlKey("url");
constexpr QLatin1StringView KindKey("kind");
constexpr QLatin1StringView MethodKey("method");
constexpr QLatin1StringView NameKey("name");

QString kindValue(PingServer::Kind kind)
{
    return kind == PingServer::Kind::WebSub ? u"websub"_s : u"xmlrpc"_s;
}

QString methodValue(PingServer::Method method)
{
    return method == PingServer::Method::Ping ? u"ping"_s : u"extendedPing"_s;
}

// Defaults are left out: a section holds what the author chose.
QList<std::pair<QString, QString>> keysOf(const PingServer &server)
{
    QList<std::pair<QString, QString>> keys{{UrlKey, server.url}};
    if (server.kind != PingServer::Kind::XmlRpc)
        keys.append({KindKey, kindValue(server.kind)});
    // The method means something only for XML-RPC, so one set on a WebSub server is not written
    // and reads back as ExtendedPing.
    if (server.kind == PingServer::Kind::XmlRpc && server.method != PingServer::Method::ExtendedPing)
        keys.append({MethodKey, methodValue(server.method)});
    if (!server.name.isEmpty())
        keys.append({NameKey, server.name});
    return keys;
}

} // namespace

QString PingServer::kindText(Kind kind)
{
    return kind == Kind::WebSub ? u"WebSub"_s : u"XML-RPC"_s;
}

QString PingServer::methodName(Method method)
{
    return method == Method::Ping ? u"weblogUpdates.ping"_s : u"weblogUpdates.extendedPing"_s;
}

namespace PingServers {

int number(QStringView sectionName)
{
    // The prefix is matched with regard to case: "PING3" gives 3, while "ping3", "PING" and
    // "PING0" give -1.
    if (!sectionName.startsWith(QStringView(Prefix)))
        return -1;
    const QStringView digits = sectionName.mid(QStringView(Prefix).size());
    // toInt() alone would also accept a sign or surrounding spaces, as in "PING+3".
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return -1;
    bool ok = false;
    // A number too large for int clears ok, and the section is then no ping section.
    const int n = digits.toInt(&ok);
    return ok && n > 0 ? n : -1;
}

QList<PingServer> read(const IniFile &ini)
{
    QList<PingServer> servers;
    for (const QString &section : ini.sectionNames()) {
        if (number(section) < 0)
            continue;
        PingServer server;
        server.section = section;
        server.url = ini.value(section, UrlKey);
        // A section without an address is not listed, but append() still counts its number as
        // taken.
        if (server.url.isEmpty())
            continue;
        server.kind = ini.value(section, KindKey).compare(u"websub"_s, Qt::CaseInsensitive) == 0
            ? PingServer::Kind::WebSub
            : PingServer::Kind::XmlRpc;
        server.method = ini.value(section, MethodKey).compare(u"ping"_s, Qt::CaseInsensitive) == 0
            ? PingServer::Method::Ping
            : PingServer::Method::ExtendedPing;
        server.name = ini.value(section, NameKey);
        servers.append(server);
    }
    return servers;
}

std::optional<QUrl> unlistedHub(const QList<PingServer> &servers, const QList<QUrl> &hubs)
{
    for (const QUrl &hub : hubs) {
        // An XML-RPC entry with the hub's address does not count, since it would be sent a
        // weblogUpdates call and not a publish request.
        const bool listed = std::any_of(servers.begin(), servers.end(), [&](const PingServer &server) {
            return server.kind == PingServer::Kind::WebSub && FeedLinks::sameAddress(QUrl(server.url), hub);
        });
        if (!listed)
            return hub;
    }
    return std::nullopt;
}

Result<QString> append(const QString &path, const PingServer &server)
{
    const QList<std::pair<QString, QString>> keys = keysOf(server);
    // The values are checked before modify() is called, so a refusal leaves the file untouched.
    for (const auto &[key, value] : keys) {
        if (Status refused = IniValue::refusal(key, value))
            return *refused;
    }
    QString name;
    const Status error = IniFile::modify(path, [&](IniFile &ini) -> Status {
        int n = 1;
        // Other sections give -1 + 1 = 0 and leave n alone. With PING2 and PING5 the result is 6:
        // gaps are not filled.
        for (const QString &section : ini.sectionNames())
            n = std::max(n, number(section) + 1);
        // Steps past a name that contains() finds although number() did not count it.
        while (ini.contains(QStringView(Prefix).toString() + QString::number(n)))
            ++n;
        name = QStringView(Prefix).toString() + QString::number(n);
        ini.appendSection(name, keys);
        return std::nullopt;
    });
    if (error)
        return *error;
    return name;
}

Status remove(const QString &path, const QStringList &sections)
{
    // When the backup cannot be made, nothing is removed.
    if (Status error = IniFile::keepGeneration(path))
        return error;
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        // One unknown name fails the whole call, including the sections already taken out of ini
        // by then.
        for (const QString &section : sections) {
            if (!ini.removeSection(section))
                return Error(
                    Error::Kind::InvalidInput,
                    QCoreApplication::translate("PingServer", "В файле настроек нет раздела [%1]").arg(section));
        }
        return std::nullopt;
    });
}

} // namespace PingServers

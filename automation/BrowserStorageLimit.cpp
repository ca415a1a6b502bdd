#include "BrowserStorageLimit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Folders of the profile that hold one entry per site (origin or storage bucket), relative to it. Each goes
// on its own; files beside them and "Origins" are the engine's index of the sites and go with nothing.
const QStringList PerSiteFolders{u"IndexedDB"_s, u"databases"_s, u"File System"_s, u"Service Worker/CacheStorage"_s,
                                 u"WebStorage"_s};

// The cookie database and its journal, at the top of the profile.
bool isCookies(const QString &relativePath)
{
    return relativePath == u"Cookies"_s || relativePath.startsWith(u"Cookies-"_s);
}

// What one pass can remove as one piece: a site's data in a per-site folder, or anything else in the
// profile. IndexedDB keeps a site's database and the large values it refers to in two folders,
// "<origin>.indexeddb.leveldb" and "<origin>.indexeddb.blob", which must go together.
struct Piece
{
    QStringList paths;
    qint64 size = 0;
    QDateTime lastWritten;
    // The files at the top of the profile are the engine's own records (history, icons, preferences),
    // small as a rule: they go only when the stores, which are folders, cannot bring the profile under.
    bool record = false;
};

QString siteKey(const QString &folder, QString name)
{
    for (const QString &suffix : {u".indexeddb.leveldb"_s, u".indexeddb.blob"_s}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    }
    return folder + u'/' + name;
}

void measure(Piece &piece, const QFileInfo &entry)
{
    piece.paths.append(entry.absoluteFilePath());
    piece.lastWritten = std::max(piece.lastWritten, entry.lastModified());
    if (!entry.isDir()) {
        piece.size += entry.size();
        return;
    }
    QDirIterator it(entry.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        piece.size += file.size();
        piece.lastWritten = std::max(piece.lastWritten, file.lastModified());
    }
}

bool remove(const QString &path)
{
    return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
}

// Gathers the pieces under `folder` (relative to `root`; empty for the root itself).
void collect(const QDir &root, const QString &folder, QHash<QString, Piece> &pieces)
{
    const bool perSite = PerSiteFolders.contains(folder);
    const QFileInfoList entries
        = QDir(root.filePath(folder))
              .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString path = folder.isEmpty() ? entry.fileName() : folder + u'/' + entry.fileName();
        if (perSite) {
            if (entry.isDir() && entry.fileName() != u"Origins"_s)
                measure(pieces[siteKey(folder, entry.fileName())], entry);
        } else if (std::any_of(PerSiteFolders.cbegin(), PerSiteFolders.cend(),
                               [&](const QString &f) { return f == path || f.startsWith(path + u'/'); })) {
            collect(root, path, pieces);
        } else if (!isCookies(path)) {
            Piece &piece = pieces[path];
            piece.record = folder.isEmpty() && !entry.isDir();
            measure(piece, entry);
        }
    }
}

} // namespace

BrowserStorageLimit::BrowserStorageLimit(QString storagePath, qint64 limitBytes)
    : m_storagePath(std::move(storagePath))
    , m_limitBytes(limitBytes)
{
}

qint64 BrowserStorageLimit::folderSize(const QString &path)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += it.nextFileInfo().size();
    return total;
}

BrowserStorageLimit::Pass BrowserStorageLimit::prune() const
{
    Pass pass;
    pass.sizeBefore = folderSize(m_storagePath);
    pass.sizeAfter = pass.sizeBefore;
    if (m_storagePath.isEmpty() || pass.sizeBefore <= m_limitBytes)
        return pass;

    QHash<QString, Piece> byKey;
    const QDir root(m_storagePath);
    collect(root, QString(), byKey);
    std::vector<Piece> pieces(byKey.begin(), byKey.end());
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return std::tie(a.record, a.lastWritten) < std::tie(b.record, b.lastWritten);
    });
    for (const Piece &piece : pieces) {
        if (pass.sizeAfter <= m_limitBytes)
            break;
        for (const QString &path : piece.paths) {
            if (remove(path))
                pass.removed.append(root.relativeFilePath(path));
        }
        pass.sizeAfter -= piece.size;
    }
    pass.sizeAfter = folderSize(m_storagePath);
    return pass;
}

#include "BrowserStorageLimit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Folders of the profile that hold one entry per site (origin or storage bucket). Everything else in the
// profile (Cookies, Local Storage, preferences, the engine's state) is shared by all sites and stays.
const QStringList PerSiteFolders{u"IndexedDB"_s, u"databases"_s, u"File System"_s, u"Service Worker/CacheStorage"_s,
                                 u"WebStorage"_s};

// One site's data in one folder: IndexedDB keeps a site's database and the large values it refers to in
// two folders, "<origin>.indexeddb.leveldb" and "<origin>.indexeddb.blob", which must go together.
struct SiteData
{
    QStringList paths;
    qint64 size = 0;
    QDateTime lastWritten;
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

void measure(SiteData &site, const QFileInfo &entry)
{
    site.paths.append(entry.absoluteFilePath());
    site.lastWritten = std::max(site.lastWritten, entry.lastModified());
    QDirIterator it(entry.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        site.size += file.size();
        site.lastWritten = std::max(site.lastWritten, file.lastModified());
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

    QHash<QString, SiteData> byKey;
    const QDir root(m_storagePath);
    for (const QString &folder : PerSiteFolders) {
        const QFileInfoList entries = QDir(root.filePath(folder))
                                          .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot
                                                         | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries) {
            // Each site has a folder of its own; files beside them and "Origins" are the engine's index of
            // the sites, not a site's data.
            if (entry.fileName() != u"Origins"_s)
                measure(byKey[siteKey(folder, entry.fileName())], entry);
        }
    }
    std::vector<SiteData> sites(byKey.begin(), byKey.end());
    std::sort(sites.begin(), sites.end(),
              [](const SiteData &a, const SiteData &b) { return a.lastWritten < b.lastWritten; });
    for (const SiteData &site : sites) {
        if (pass.sizeAfter <= m_limitBytes)
            break;
        for (const QString &path : site.paths) {
            if (QDir(path).removeRecursively())
                pass.removed.append(root.relativeFilePath(path));
        }
        pass.sizeAfter -= site.size;
    }
    pass.sizeAfter = folderSize(m_storagePath);
    return pass;
}

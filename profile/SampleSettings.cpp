/*
 * Finds the sample settings file and copies it, with its demo pages, to where the user's settings
 * will live. The lookup tries the folder layout around the executable, then the system's data
 * folders, then the copy in the resources. Creation takes the resulting path, checks both ends,
 * copies the pages and writes the settings file last. The first error stops the copying and is
 * handed to the caller; pages copied by then stay.
 */
#include "SampleSettings.h"

#include "AtomicFile.h"

#include "SettingsPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString DataSubfolder = u"tarvelo"_s;

Status copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    // Opened before the target folder is created, so an unreadable source leaves no empty folder
    // behind.
    if (!source.open(QIODevice::ReadOnly))
        return Error(Error::Kind::ReadFailed,
                     QCoreApplication::translate("SampleSettings", "Не удалось прочитать %1")
                         .arg(QDir::toNativeSeparators(from)),
                     source.errorString());
    const QByteArray bytes = source.readAll();
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return Error(Error::Kind::WriteRefused,
                     QCoreApplication::translate("SampleSettings", "Не удалось создать папку %1")
                         .arg(QDir::toNativeSeparators(QFileInfo(to).absolutePath())));
    // A returned status holds an error, so a true condition here means that the write failed.
    if (Status refused = AtomicFile::write(to, bytes))
        return Error(
            Error::Kind::WriteRefused,
            QCoreApplication::translate("SampleSettings", "Не удалось записать %1").arg(QDir::toNativeSeparators(to)),
            refused->reason());
    return std::nullopt;
}

} // namespace

namespace SampleSettings {

QString installedSamplePath(const QString &executableDir)
{
    const QString fileName = QString::fromUtf16(SettingsPath::FileName);
    // With the executable in /opt/x/bin this is /opt/x/bin/../share/tarvelo/Tarvelo.ini, which
    // cleanPath shortens to /opt/x/share/tarvelo/Tarvelo.ini.
    const QString nextToBin = QDir(executableDir).filePath(u"../share/"_s + DataSubfolder + u'/' + fileName);
    if (SettingsPath::isPresent(nextToBin))
        return QDir::cleanPath(nextToBin);
    // locate() gives an empty string when no data folder has the file, and samplePath relies on
    // that to fall back to the resources.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, DataSubfolder + u'/' + fileName);
}

QString samplePath(const QString &executableDir)
{
    const QString installed = installedSamplePath(executableDir);
    return installed.isEmpty() ? QString::fromUtf16(BuiltInPath) : installed;
}

Status create(const QString &samplePath, const QString &targetPath)
{
    if (samplePath.isEmpty() || !SettingsPath::isPresent(samplePath))
        return Error(Error::Kind::MissingFile,
                     QCoreApplication::translate(
                         "SampleSettings", "Пример файла Tarvelo.ini не найден: программа установлена не полностью."));
    // A folder of that name is refused as well, since exists() does not tell files from folders.
    if (QFileInfo::exists(targetPath))
        return Error(Error::Kind::InvalidInput,
                     QCoreApplication::translate("SampleSettings", "Файл %1 уже есть: он не заменяется примером.")
                         .arg(QDir::toNativeSeparators(targetPath)));

    const QDir demoSource(QFileInfo(samplePath).dir().filePath(QString::fromUtf16(DemoFolder)));
    const QDir demoTarget(QFileInfo(targetPath).dir().filePath(QString::fromUtf16(DemoFolder)));
    // A sample without a demo folder is fine: only the settings file is copied then.
    if (demoSource.exists()) {
        QDirIterator it(demoSource.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            // The path below the demo folder is kept: demo/a/b.html beside the sample becomes
            // demo/a/b.html beside the target.
            const QString to = demoTarget.filePath(demoSource.relativeFilePath(from));
            // This also lets a failed run be repeated: the settings file is not there yet, pages
            // already copied are skipped and the others are added.
            if (QFileInfo::exists(to))
                continue;
            if (Status error = copyFile(from, to))
                return error;
        }
    }
    // Last, so that a settings file is there only when its demo pages are too.
    return copyFile(samplePath, targetPath);
}

} // namespace SampleSettings

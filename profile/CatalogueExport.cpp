#include "CatalogueExport.h"

#include "AtomicFile.h"
#include "CatalogueKeys.h"
#include "IniValue.h"

using namespace Qt::StringLiterals;

namespace CatalogueExport {

QByteArray toBytes(const QList<TRSSAgregator> &entries, QDate date)
{
    QString text = u"; Каталог Tarvelo, выгружен "_s + date.toString(Qt::ISODate) + u'\n';
    const QList<const CatalogueKey *> keys = CatalogueKeys::fileOrder();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        text += u"\n[SITE"_s + QString::number(i + 1) + u"]\n"_s;
        for (const CatalogueKey *k : keys) {
            QString value = entries[i].*k->member;
            // As the settings writer does: a line break inside a value would start a line of its own.
            value.replace(u'\r', u' ').replace(u'\n', u' ');
            text += k->key + u'=' + IniValue::written(value) + u'\n';
        }
    }
    return text.toUtf8();
}

Status write(const QString &path, const QList<TRSSAgregator> &entries, QDate date)
{
    return AtomicFile::write(path, toBytes(entries, date));
}

} // namespace CatalogueExport

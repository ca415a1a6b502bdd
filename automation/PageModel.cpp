#include "PageModel.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>

using namespace Qt::StringLiterals;

namespace {

QString loadScript(const QString &scriptName)
{
    static QHash<QString, QString> cache;
    auto it = cache.constFind(scriptName);
    if (it != cache.constEnd())
        return *it;
    QFile file(u":/automation/js/"_s + scriptName + u".js"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing page script %s", qPrintable(scriptName));
    const QString source = QString::fromUtf8(file.readAll());
    cache.insert(scriptName, source);
    return source;
}

QString toJsonLiteral(const QJsonObject &args)
{
    QString json = QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
    // JSON allows the two line separators inside strings; older JavaScript parsers do not.
    json.replace(QChar(0x2028), u"\\u2028"_s);
    json.replace(QChar(0x2029), u"\\u2029"_s);
    return json;
}

} // namespace

PageModel::PageModel(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
}

QString PageModel::scriptSource(const QString &scriptName, const QJsonObject &args)
{
    return u"("_s + loadScript(scriptName) + u")("_s + toJsonLiteral(args) + u");"_s;
}

void PageModel::runScript(const QString &scriptName, const QJsonObject &args, ResultCallback callback)
{
    if (!m_page)
        return;
    m_page->runJavaScript(scriptSource(scriptName, args), QWebEngineScript::ApplicationWorld,
                          [page = m_page, callback = std::move(callback)](const QVariant &result) {
                              if (page && callback)
                                  callback(result);
                          });
}

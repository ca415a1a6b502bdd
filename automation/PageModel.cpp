/*
 * Builds JavaScript source from resource files and hands it to a web page, either once with an
 * answer or as a script inserted for later documents. One-off and installed scripts share
 * scriptSource(), which joins prelude, script and arguments; libraries go in as they are. Models
 * of the same page meet in a PageState child and in the page's web channel, so whichever comes
 * first creates these and the others reuse them.
 */
#include "PageModel.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

using namespace Qt::StringLiterals;

namespace {

// Each resource is read once and then served from the cache for the rest of the run. A path that
// cannot be opened ends the program through qFatal, so callers get no error to handle.
QString loadResource(const QString &path)
{
    static QHash<QString, QString> cache;
    auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing page script %s", qPrintable(path));
    const QString source = QString::fromUtf8(file.readAll());
    cache.insert(path, source);
    return source;
}

QString loadScript(const QString &scriptName)
{
    return loadResource(u":/automation/js/"_s + scriptName + u".js"_s);
}

void insertDocumentScript(QWebEnginePage *page, const QString &name, const QString &source, PageModel::Frames frames)
{
    // The collection accepts several scripts of one name; without this removal the old and the new
    // source would both run in each new document.
    const QList<QWebEngineScript> earlier = page->scripts().find(name);
    for (const QWebEngineScript &old : earlier)
        page->scripts().remove(old);
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(frames == PageModel::Frames::All);
    page->scripts().insert(script);
}

// In compact JSON these two characters can occur only inside strings, so replacing them across the
// whole text changes no syntax, and the escapes read back as the same characters.
QString toJsonLiteral(const QJsonObject &args)
{
    QString json = QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
    // JSON allows the two line separators inside strings; older JavaScript parsers do not.
    json.replace(QChar(0x2028), u"\\u2028"_s);
    json.replace(QChar(0x2029), u"\\u2029"_s);
    return json;
}

QString newFrameKey()
{
    // Eight 32-bit words from the system's generator are 32 bytes, which toHex() turns into a key
    // of 64 characters.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

} // namespace

// What the page models of one page share, kept as a child of the page.
class PageModel::PageState final : public QObject
{
    Q_OBJECT

public:
    explicit PageState(QWebEnginePage *page)
        : QObject(page)
    {
    }

    // Signs the messages between the program's scripts in the page's frames (frameChannel.js). Made here
    // only, once per page: every script of the page signs with the same key.
    const QString frameKey = newFrameKey();
    // Kept with the page, not the model: a second PageModel on the same page finds it set and does
    // not insert the channel script again.
    bool frameChannelInstalled = false;
};

PageModel::PageModel(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
}

PageModel::PageState *PageModel::pageState()
{
    // The state is found by its type among the page's direct children. A new one is parented to
    // the page, which owns it and deletes it. Callers check m_page first, since it is used here
    // without a test.
    PageState *state = m_page->findChild<PageState *>(QString(), Qt::FindDirectChildrenOnly);
    return state ? state : new PageState(m_page);
}

QString PageModel::scriptSource(const QString &scriptName, const QJsonObject &args)
{
    // For "ping" with no arguments this gives the prelude, a newline and "(<text of
    // ping.js>)({});". The call comes last, so its value is the result of the whole source.
    return loadScript(u"prelude"_s) + u"\n("_s + loadScript(scriptName) + u")("_s + toJsonLiteral(args) + u");"_s;
}

void PageModel::installScript(const QString &scriptName, const QJsonObject &args, Frames frames)
{
    if (!m_page)
        return;
    PageState *state = pageState();
    if (!state->frameChannelInstalled) {
        state->frameChannelInstalled = true;
        insertDocumentScript(m_page, u"frameChannel"_s, scriptSource(u"frameChannel"_s, {{u"key"_s, state->frameKey}}),
                             Frames::All);
    }
    insertDocumentScript(m_page, scriptName, scriptSource(scriptName, args), frames);
}

void PageModel::installLibrary(const QString &resourcePath, Frames frames)
{
    if (m_page)
        insertDocumentScript(m_page, resourcePath, loadResource(resourcePath), frames);
}

void PageModel::registerObject(const QString &name, QObject *object)
{
    if (!m_page)
        return;
    QWebChannel *channel = m_page->webChannel();
    if (!channel) {
        channel = new QWebChannel(m_page);
        m_page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
        // The web engine carries the channel's client library as a resource of its own. Every frame gets
        // it: a frame's script may connect for itself.
        installLibrary(u":/qtwebchannel/qwebchannel.js"_s, Frames::All);
    }
    channel->registerObject(name, object);
}

void PageModel::runScript(const QString &scriptName, const QJsonObject &args, ResultCallback callback)
{
    if (!m_page)
        return;
    // The lambda captures the page pointer and the callback but not this model, so an answer still
    // arrives after the model is deleted. An empty callback is allowed and means the answer is
    // dropped.
    m_page->runJavaScript(scriptSource(scriptName, args), QWebEngineScript::ApplicationWorld,
                          [page = m_page, callback = std::move(callback)](const QVariant &result) {
                              if (page && callback)
                                  callback(result);
                          });
}

#include "PageModel.moc"

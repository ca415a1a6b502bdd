#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWebEnginePage>

#include <functional>

// The program's one gateway to a loaded page. Page work is done by the scripts of automation/js, run in
// the application's isolated world so that the page's own scripts can neither see nor disturb them.
// Inputs reach a script only as JSON data, never as code. Several page models may serve one page; what
// belongs to the page (the frame channel's key, the web channel) is kept with the page and shared.
class PageModel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageModel)

public:
    using ResultCallback = std::function<void(const QVariant &)>;

    explicit PageModel(QWebEnginePage *page, QObject *parent = nullptr);

    QWebEnginePage *page() const { return m_page; }

    // Runs the script ":/automation/js/<scriptName>.js" with `args`. The script file holds one function
    // expression; it is called with the arguments object and its return value reaches `callback`.
    // The callback is not called when the page is gone before the script answers.
    void runScript(const QString &scriptName, const QJsonObject &args, ResultCallback callback);

    enum class Frames { MainOnly, All };

    // Runs the script as runScript does, without an answer, in the main frame (or in every frame) of every
    // document the page loads from now on, before the document's own scripts. Replaces the script
    // installed before under the same name, so new arguments take effect from the next document on.
    // The page's frame channel (frameChannel.js) is installed ahead of the first such script.
    void installScript(const QString &scriptName, const QJsonObject &args, Frames frames = Frames::MainOnly);

    // Offers `object` to the scripts of the isolated world under `name`, on the page's one web channel: a
    // page holds one channel, and setting a second one would cut the first one's objects off.
    void registerObject(const QString &name, QObject *object);

    // The source that runScript hands to the engine: the prelude, then the script applied to the
    // JSON-encoded arguments.
    static QString scriptSource(const QString &scriptName, const QJsonObject &args);

private:
    class PageState;
    void installLibrary(const QString &resourcePath, Frames frames);
    PageState *pageState();

    QPointer<QWebEnginePage> m_page;
};

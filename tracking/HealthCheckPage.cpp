/*
 * Sets up a web page that loads without sound, images, plugins or WebGL, and that answers requests
 * for windows and dialogs by itself. The constructor changes the page's own settings, so other
 * pages of the same profile keep theirs.
 */
#include "HealthCheckPage.h"

#include <QWebEngineSettings>

HealthCheckPage::HealthCheckPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    setAudioMuted(true);
    // Only the form matters here: leaving out images and graphics keeps each page's renderer small.
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::AutoLoadImages, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    s->setAttribute(QWebEngineSettings::Accelerated2dCanvasEnabled, false);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
}

QWebEnginePage *HealthCheckPage::createWindow(WebWindowType)
{
    // Null refuses the window, so the script's request opens nothing.
    return nullptr;
}

void HealthCheckPage::javaScriptAlert(const QUrl &, const QString &) { }

bool HealthCheckPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool HealthCheckPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    // False stands for Cancel, and the result string is left unwritten.
    return false;
}

void HealthCheckPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) { }

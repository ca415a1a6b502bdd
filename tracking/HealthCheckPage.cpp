#include "HealthCheckPage.h"

HealthCheckPage::HealthCheckPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    setAudioMuted(true);
}

QWebEnginePage *HealthCheckPage::createWindow(WebWindowType)
{
    return nullptr;
}

void HealthCheckPage::javaScriptAlert(const QUrl &, const QString &) { }

bool HealthCheckPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool HealthCheckPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

void HealthCheckPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) { }

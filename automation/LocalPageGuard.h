#pragma once

#include <QWebEngineUrlRequestInterceptor>

class QWebEngineProfile;

// Keeps a page opened from a file (a catalogue entry naming a file, perhaps from a shared folder) to
// itself: it reads no other file, and nothing it does reaches the network, not even a link the author
// clicks in it. Such a page could otherwise read the settings file or a private key beside it and send it
// out. The author's own loads, history steps and reloads from a local page go through as ever.
//
// The engine's settings do half of it: with LocalContentCanAccessFileUrls off a local page reads no file
// but its own, and LocalContentCanAccessRemoteUrls off keeps its fetches and images in. They leave out
// WebSockets and navigations, so every request is looked at here as well.
class LocalPageGuard final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalPageGuard)

public:
    // Sets the profile's settings for local pages, which every page made with it takes, and puts a guard,
    // a child of the profile, on its requests.
    static void install(QWebEngineProfile *profile);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    explicit LocalPageGuard(QObject *parent);
    static bool blocks(const QWebEngineUrlRequestInfo &info);
};

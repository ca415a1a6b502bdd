#pragma once

class QWebEngineProfile;

// The one browser profile both browsers of the window share. It keeps cookies and cache on disk in the
// user's data folder, so a login on an aggregator's site survives a restart; what sites store besides is
// kept within BrowserStorageLimit's limit (BrowserStorageWatch), and pages opened from files are kept to
// themselves (LocalPageGuard). Owned by the application.
QWebEngineProfile *sharedBrowserProfile();

// Runs one page in a disk-based browser profile and exits, as one run of the program would, so that the
// next run finds the profile's folder as the engine left it:
//   StoragePageRunner <storage path> <url> <title prefix that ends the run>
// Prints the page's last title; exits with 0 when it began with the prefix.

#include "TestUtil.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString done = QString::fromLocal8Bit(argv[3]);
    int status = 1;
    {
        QWebEngineProfile profile(QStringLiteral("storage-limit-test"));
        profile.setPersistentStoragePath(QString::fromLocal8Bit(argv[1]));
        profile.setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        QWebEnginePage page(&profile);
        if (TestUtil::loadSync(&page, QUrl(QString::fromLocal8Bit(argv[2])))) {
            (void)QTest::qWaitFor([&] { return page.title().startsWith(done) || page.title() == QLatin1String("failed"); },
                            120000);
            if (page.title().startsWith(done))
                status = 0;
        }
        std::printf("%s\n", qPrintable(page.title()));
    }
    return status;
}

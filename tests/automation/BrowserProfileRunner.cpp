// One run of the program's browser profile, in the user's data folder ($HOME under Qt's test mode): loads a
// page and prints its title once the title starts with "seen:", then exits as the program would.
//   BrowserProfileRunner <url>

#include "BrowserProfile.h"
#include "TestUtil.h"

#include <QApplication>
#include <QWebEnginePage>

#include <cstdio>

int main(int argc, char *argv[])
{
    TestUtil::prepareEnvironment();
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    int status = 1;
    {
        QWebEnginePage page(sharedBrowserProfile());
        if (TestUtil::loadSync(&page, QUrl(QString::fromLocal8Bit(argv[1])))) {
            if (QTest::qWaitFor([&] { return page.title().startsWith(QLatin1String("seen:")); }, 60000))
                status = 0;
        }
        std::printf("%s\n", qPrintable(page.title()));
    }
    return status;
}

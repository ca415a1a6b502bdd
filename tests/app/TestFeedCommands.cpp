#include "FeedCheck.h"
#include "FeedCheckWindow.h"
#include "ModalAnswerer.h"
#include "SampleSettings.h"
#include "StatusExportCommand.h"
#include "TestUtil.h"
#include "uMain.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

// The window's commands about the feed. The feed check: the command in the menu and beside the feed address, its
// non-modal findings window, and the sample's demo blog and feed, which pass the check wherever the sample's folder is.
class TestFeedCommands final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void samplePassesOffline_data();
    void samplePassesOffline();
    void buttonChecksWhatTheEditsHold();
    void exportWritesEveryEntry();
    void exportRefusedIsShown();

private:
    // A settings file with three catalogue entries, and a status file for two of them.
    QString writeCatalogueWithStatuses();
    // Runs the check through `trigger` and returns the window's lines once it has finished.
    QStringList runCheck(const std::function<void()> &trigger);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestFeedCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFeedCommands::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

QStringList TestFeedCommands::runCheck(const std::function<void()> &trigger)
{
    trigger();
    auto *window = m_window->findChild<FeedCheckWindow *>(u"frmFeedCheck"_s);
    if (!window)
        return {u"no window"_s};
    if (window->check()->isRunning()) {
        QSignalSpy finished(window->check(), &FeedCheck::finished);
        if (!finished.wait(20000))
            return {u"not finished"_s};
    }
    QStringList shown;
    auto *list = window->findChild<QListWidget *>(u"lstFeedCheck"_s);
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    return shown;
}

void TestFeedCommands::samplePassesOffline_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("demoFolder");
    // The build folder mirrors an install's share/tarvelo.
    QTest::newRow("build folder") << QStringLiteral(TARVELO_BUILD_SAMPLE) << QString();
    QTest::newRow("copied folder") << u"copied/Tarvelo.ini"_s << u"copied/demo"_s;
}

void TestFeedCommands::samplePassesOffline()
{
    QFETCH(QString, settings);
    QFETCH(QString, demoFolder);
    if (!demoFolder.isEmpty()) {
        settings = m_dir->filePath(settings);
        QCOMPARE(SampleSettings::create(QStringLiteral(TARVELO_BUILD_SAMPLE), settings), std::nullopt);
    }
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    QVERIFY(answerer.shown.isEmpty());

    auto *action = m_window->findChild<QAction *>(u"actCheckFeed"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Проверить ленту"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(action));

    const QStringList lines = runCheck([action] { action->trigger(); });
    const QString all = lines.join(u'\n');
    QVERIFY2(lines.size() >= 6, qPrintable(all));
    QVERIFY2(!all.contains(u"Ошибка"_s) && !all.contains(u"Предупреждение"_s), qPrintable(all));
    QVERIFY2(all.contains(u"RSS 2.0"_s), qPrintable(all));
    QVERIFY2(all.contains(u"Заголовок ленты: «Заметки путешественника»"_s), qPrintable(all));
    QVERIFY2(all.contains(u"объявляет эту ленту"_s), qPrintable(all));
    auto *window = m_window->findChild<FeedCheckWindow *>(u"frmFeedCheck"_s);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestFeedCommands::buttonChecksWhatTheEditsHold()
{
    const QString settings = m_dir->filePath(u"Tarvelo.ini"_s);
    QCOMPARE(SampleSettings::create(QStringLiteral(TARVELO_BUILD_SAMPLE), settings), std::nullopt);
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    auto *button = m_window->findChild<QToolButton *>(u"btnCheckFeed"_s);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), u"Проверить ленту"_s);
    QCOMPARE(button->toolTip(), u"Проверить ленту"_s);
    QVERIFY(!button->icon().isNull());

    // Unsaved edits are what gets checked: a feed file that is not there, a blog page without the announcement.
    m_window->findChild<QLineEdit *>(u"edtRSSURL"_s)
        ->setText(QUrl::fromLocalFile(m_dir->filePath(u"missing.xml"_s)).toString());
    m_window->findChild<QLineEdit *>(u"edtURL"_s)->setText(u"demo/index.html"_s);
    const QStringList lines = runCheck([button] { button->click(); });
    const QString all = lines.join(u'\n');
    QVERIFY2(all.contains(u"Ошибка: Адрес ленты не открывается"_s), qPrintable(all));
    QVERIFY2(all.contains(u"Предупреждение: Страница блога не объявляет ленту"_s), qPrintable(all));
    QVERIFY2(all.contains(u"В порядке: Адрес блога: файл"_s), qPrintable(all));
    QVERIFY2(!all.contains(u"RSS 2.0"_s), qPrintable(all));
}

QString TestFeedCommands::writeCatalogueWithStatuses()
{
    const QString settings = m_dir->filePath(u"Tarvelo.ini"_s);
    const QByteArray ini = "[BLOG]\r\nURL=https://blog.example.org/\r\nRSSURL=https://blog.example.org/feed\r\n"
                           "[SITE1]\r\nurl=https://one.example/add\r\n"
                           "[SITE2]\r\nurl=https://two.example/add?a=1,b=2\r\n"
                           "[SITE3]\r\nurl=https://three.example/add\r\n";
    const QByteArray statuses = R"({"format": 1, "statuses": {
        "https://two.example/add?a=1,b=2": {"status": "submitted", "date": "2026-12-16",
                                            "page": "ответ: \"принято\",\nспасибо", "checked": "2026-12-18"},
        "https://three.example/add": {"status": "refused", "date": "2026-12-01"},
        "https://gone.example/add": {"status": "submitted", "date": "2026-11-01"}}})";
    if (!TestUtil::writeFile(settings, ini)
        || !TestUtil::writeFile(m_dir->filePath(u"Tarvelo.status.json"_s), statuses))
        return {};
    return settings;
}

void TestFeedCommands::exportWritesEveryEntry()
{
    const QString settings = writeCatalogueWithStatuses();
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    QVERIFY(answerer.shown.isEmpty());
    auto *action = m_window->findChild<QAction *>(u"actExportStatuses"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"Экспорт статусов в CSV…"_s);
    QVERIFY(m_window->findChild<QMenu *>(u"mnuCatalogue"_s)->actions().contains(action));

    const QString csv = m_dir->filePath(u"statuses.csv"_s);
    StatusExportCommand::setAutoExportPath(csv);
    action->trigger();
    StatusExportCommand::setAutoExportPath({});
    QVERIFY(answerer.shown.isEmpty());
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"Адрес\",\"Статус\",\"Дата статуса\",\"Ответ или страница с публикацией\","
                                "\"Последняя проверка публикации\"\r\n"
                                "\"https://one.example/add\",\"\",\"\",\"\",\"\"\r\n"
                                "\"https://two.example/add?a=1,b=2\",\"отправлено\",\"16.12.2026\","
                                "\"ответ: \"\"принято\"\",\nспасибо\",\"18.12.2026\"\r\n"
                                "\"https://three.example/add\",\"отклонено\",\"01.12.2026\",\"\",\"\"\r\n";
    QCOMPARE(TestUtil::readFile(csv), expected);
    QVERIFY2(m_window->statusBar()->currentMessage().contains(u"statuses.csv"_s),
             qPrintable(m_window->statusBar()->currentMessage()));
}

void TestFeedCommands::exportRefusedIsShown()
{
    const QString settings = writeCatalogueWithStatuses();
    QVERIFY(!settings.isEmpty());
    ModalAnswerer answerer;
    m_window = std::make_unique<TfrmMain>(SettingsLocation(settings));
    // A folder stands where the file would go.
    StatusExportCommand::setAutoExportPath(m_dir->path());
    m_window->findChild<QAction *>(u"actExportStatuses"_s)->trigger();
    StatusExportCommand::setAutoExportPath({});
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY2(answerer.shown.first().text.contains(QDir::toNativeSeparators(m_dir->path())),
             qPrintable(answerer.shown.first().text));
}

TARVELO_TEST_MAIN(TestFeedCommands)
#include "TestFeedCommands.moc"

/*
 * Drives a real main window through sharing a catalogue as an INI file: entries come in through a
 * preview, opened by the menu action or by a drop on the list, and go out again through two export
 * actions. Tests work on their own writable copy of import/current.ini, so comparing that copy
 * with the data files shows whether the settings were touched. The file name for a dialog is set
 * with FileDialog::setNextFileName, which has to come before the action that asks for it.
 */
#include "AgregatorList.h"
#include "CrashReporter.h"
#include "IniFile.h"
#include "ModalAnswerer.h"
#include "TestUtil.h"
#include "catalogue/ImportPreview.h"
#include "widgets/FileDialog.h"
#include "window/uMain.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

class TestCatalogueShare final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewShowsOutcomesAndImportsTicked();
    void refusedImportWriteIsWarnedAndChangesNothing();
    void droppedIniOpensPreview();
    void exportWritesCatalogueAlone_data();
    void exportWritesCatalogueAlone();

private:
    QTreeView *list() const { return m_window->findChild<QTreeView *>(u"gRSS"_s); }
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    // Null while no preview is open below the window; the tests use that both ways, to see it
    // appear and to see it gone.
    ImportPreview *preview() const { return m_window->findChild<ImportPreview *>(); }
    // The displayed texts of one preview column, top row first. Needs an open preview.
    QStringList column(int column) const;

    // Declared before m_window, so that even without cleanup() the window is destroyed before the
    // folder with its settings.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<TfrmMain> m_window;
};

void TestCatalogueShare::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(QFile::copy(TestUtil::dataPath(u"import/current.ini"_s), m_path));
    // A copy can take over read-only permissions from the data file, while the import and the
    // appended section both have to write here.
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
    m_window = std::make_unique<TfrmMain>(m_path);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCatalogueShare::cleanup()
{
    // The window goes first: its settings file lies in the folder that the next line removes.
    m_window.reset();
    m_dir.reset();
}

QStringList TestCatalogueShare::column(int column) const
{
    QStringList texts;
    const ImportPreviewModel &model = preview()->model();
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

void TestCatalogueShare::previewShowsOutcomesAndImportsTicked()
{
    FileDialog::setNextFileName(TestUtil::dataPath(u"import/merge.ini"_s));
    action(u"actImportCatalogue"_s)->trigger();
    QVERIFY(preview());
    // Opening the preview writes nothing; only the import button may change the settings.
    QCOMPARE(TestUtil::readFile(m_path), TestUtil::readFile(TestUtil::dataPath(u"import/current.ini"_s)));
    // One row per entry of merge.ini: row 0 would update fields, row 1 is already there, row 2 is
    // skipped as a local page, rows 3 and 4 are new.
    QCOMPARE(
        column(ImportPreviewModel::Outcome),
        (QStringList{u"обновит поля"_s, u"уже есть"_s, u"пропущен: локальная страница"_s, u"новый"_s, u"новый"_s}));
    QCOMPARE(column(ImportPreviewModel::Note).at(3), u"неизвестные ключи отброшены: onclick"_s);
    const ImportPreviewModel &model = preview()->model();
    // One character per row. "---xx" says that only the new rows 3 and 4 start ticked; the update
    // in row 0 is left for the author to choose.
    QStringList checks;
    for (int row = 0; row < model.rowCount(); ++row)
        checks.append(model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u"x"_s : u"-"_s);
    QCOMPARE(checks.join(QString()), u"---xx"_s);
    // A refused entry cannot be ticked.
    QVERIFY(!const_cast<ImportPreviewModel &>(model).setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));

    // Ticks the update through the view's own model, which makes three ticked rows: 0, 3 and 4.
    auto *view = preview()->findChild<QTreeView *>(u"tvImport"_s);
    QVERIFY(view->model()->setData(view->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    preview()->findChild<QPushButton *>(u"btnImport"_s)->click();

    // The preview may go only once the event loop runs again, so its absence is polled for.
    QTRY_VERIFY(!preview());
    QCOMPARE(TestUtil::readFile(m_path), TestUtil::readFile(TestUtil::dataPath(u"import/merge.expected"_s)));
    // The five rows add up: 3 and 4 are new, 0 is updated, 1 and 2 are skipped. The list grows
    // from three rows to five, because an update adds none.
    QCOMPARE(m_window->statusBar()->currentMessage(), u"Импортировано: 2 новых, 1 обновлено, 2 пропущено"_s);
    QCOMPARE(list()->model()->rowCount(), 5);
}

// The system refuses the write even to root: the file may not grow past a size limit.
void TestCatalogueShare::refusedImportWriteIsWarnedAndChangesNothing()
{
    const QByteArray before = TestUtil::readFile(m_path);
    // The reporter is shared by the whole process, so the count is compared with its value here
    // and not with zero.
    const int crashes = CrashReporter::instance().errorCount();
    FileDialog::setNextFileName(TestUtil::dataPath(u"import/merge.ini"_s));
    action(u"actImportCatalogue"_s)->trigger();
    QVERIFY(preview());

    // Has to exist before the click, which raises the warning.
    ModalAnswerer answerer;
    // The click runs inside the callback, so that the import's write meets the limit.
    QVERIFY(TestUtil::withFileSizeLimit(16, [&] { preview()->findChild<QPushButton *>(u"btnImport"_s)->click(); }));

    QVERIFY(!answerer.shown.isEmpty());
    QCOMPARE(answerer.shown.last().icon, QMessageBox::Warning);
    QCOMPARE(answerer.shown.last().text,
             u"Unable to write to %1\nФайл слишком велик"_s.arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(CrashReporter::instance().errorCount(), crashes);
    QCOMPARE(TestUtil::readFile(m_path), before);
    // Still three rows: the list in the window has not taken the entries that could not be saved.
    QCOMPARE(list()->model()->rowCount(), 3);
    // The preview stays, so the import can be tried again.
    QVERIFY(preview());
}

void TestCatalogueShare::droppedIniOpensPreview()
{
    // The events keep only a pointer to the data, so it has to outlive both of them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(TestUtil::dataPath(u"import/new.ini"_s))});
    // An item view receives its drag and drop events on the viewport, not on the view itself.
    QWidget *viewport = list()->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);

    QVERIFY(preview());
    QCOMPARE(column(ImportPreviewModel::Address), QStringList{u"http://new.example/add"_s});
    QCOMPARE(TestUtil::readFile(m_path), TestUtil::readFile(TestUtil::dataPath(u"import/current.ini"_s)));
}

void TestCatalogueShare::exportWritesCatalogueAlone_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("urls");

    // The urls of rows 0, 2 and 3, which the test selects; two.example in row 1 has to stay out.
    QTest::newRow("selection of three") << u"actExportSelectedCatalogue"_s
                                        << QStringList{u"http://one.example/add"_s, u"http://three.example/"_s,
                                                       u"http://new.example/add"_s};
    QTest::newRow("whole catalogue") << u"actExportCatalogue"_s
                                     << QStringList{u"http://one.example/add"_s, u"https://www.two.example/submit/"_s,
                                                    u"http://three.example/"_s, u"http://new.example/add"_s};
}

void TestCatalogueShare::exportWritesCatalogueAlone()
{
    QFETCH(QString, action);
    QFETCH(QStringList, urls);

    // Adds a fourth entry behind the window's back, with a gap in the numbering: SITE9.
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("\n[SITE9]\nurl=http://new.example/add\nfield_url=blog\n");
    file.close();
    m_window->findChild<QPushButton *>(u"btnRefresh"_s)->click();
    QTRY_COMPARE(list()->model()->rowCount(), 4);
    QAbstractItemModel *rows = list()->model();
    // Selected for both data rows, so the whole export is also shown to ignore the selection.
    QItemSelection selection;
    for (int row : {0, 2, 3})
        selection.select(rows->index(row, 0), rows->index(row, 0));
    list()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    const QString exported = m_dir->filePath(u"shared.ini"_s);
    FileDialog::setNextFileName(exported);
    // The fetched string hides the member function of the same name, hence this->.
    this->action(action)->trigger();

    const QByteArray bytes = TestUtil::readFile(exported);
    const QString heading = u"; Каталог Tarvelo, выгружен "_s + QDate::currentDate().toString(Qt::ISODate);
    QVERIFY(bytes.startsWith(heading.toUtf8()));
    const IniFile ini = IniFile::fromBytes(bytes);
    QCOMPARE(ini.encoding(), IniFile::Encoding::Utf8);
    // Exported sections are numbered from 1 without gaps, so the former SITE9 becomes SITE3 or
    // SITE4. Comparing the complete list of names also proves that no other section, such as the
    // blog's, goes along.
    QStringList sections;
    for (int i = 1; i <= urls.size(); ++i)
        sections.append(u"SITE"_s + QString::number(i));
    QCOMPARE(ini.sectionNames(), sections);
    AgregatorList catalogue;
    catalogue.load(ini);
    QCOMPARE(catalogue.urls(), urls);
    // An entry takes its field names with it, not just its address.
    QCOMPARE(ini.value(u"SITE1"_s, u"field_email"_s), u"mail"_s);
}

TARVELO_TEST_MAIN(TestCatalogueShare)
#include "TestCatalogueShare.moc"

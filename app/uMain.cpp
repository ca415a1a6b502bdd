#include "uMain.h"

#include "AgregatorListModel.h"
#include "BrowserBar.h"
#include "ClipboardCopy.h"
#include "FieldAnnotator.h"
#include "FillCommands.h"
#include "FillStatusPresenter.h"
#include "FocusFrameStyle.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "PageWatchdog.h"
#include "SectionGenerator.h"
#include "SettingsFileCommand.h"
#include "SettingsPath.h"
#include "TarveloError.h"
#include "UnsavedEditsGuard.h"
#include "WindowLayoutMemory.h"
#include "uAbout.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

TfrmMain::TfrmMain(const SettingsLocation &settings, QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
{
    FocusFrameStyle::install();
    setupUi();
    m_fillCommands = new FillCommands(WebBrowser->page(), this);
    m_fillStatus = new FillStatusPresenter(statusBar(), WebBrowser->page(), m_fillCommands, this);
    connect(new PageWatchdog(WebBrowser->page(), this), &PageWatchdog::rendererDropped, this,
            [this] { statusBar()->showMessage(u"Страница не отвечает"_s, 10000); });
    m_fieldAnnotator = new FieldAnnotator(WB_HTML->page(), this);
    connect(m_fieldAnnotator, &FieldAnnotator::annotated, this, [this](const QString &address) {
        ClearFormFields();
        Edit1->setText(address);
    });
    createActions();
    m_unsavedEdits = new UnsavedEditsGuard(this, {edtURL, edtTitle, edtRSSURL, edtEmail, edtKeys, edtDSC},
                                           [this] { actINISave->trigger(); });
    m_layoutMemory = new WindowLayoutMemory(this);
    m_layoutMemory->restore();
    m_settingsFileCommand = new SettingsFileCommand(m_settings, catalogueMenu(), statusBar(), this);
    connect(m_settingsFileCommand, &SettingsFileCommand::created, this, &TfrmMain::btnRefreshClick);
    FormCreate();
    focusListAtStart();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate()
{
    PageControl->setCurrentWidget(tsMain);
    m_agregatorList = std::make_unique<AgregatorList>();
    actINILoad->trigger();
    actShowURLs->trigger();
    ClearFormFields();
    edtURLHTML->clear();
}

void TfrmMain::focusListAtStart()
{
    gRSS->setFocus();
    if (vRSS->rowCount() > 0)
        gRSS->setCurrentIndex(vRSS->index(0));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unsavedEdits->confirmClose()) {
        event->ignore();
        return;
    }
    m_layoutMemory->save();
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose()
{
    m_agregatorList.reset();
}

void TfrmMain::ClearFormFields()
{
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
        edit->clear();
    Edit8->setText(u","_s);
    Memo1->clear();
}

BlogProfile TfrmMain::currentProfile() const
{
    return {edtURL->text(), edtTitle->text(), edtRSSURL->text(), edtEmail->text(), edtKeys->text(), edtDSC->text()};
}

void TfrmMain::setProfile(const BlogProfile &profile)
{
    edtURL->setText(profile.url);
    edtTitle->setText(profile.title);
    edtRSSURL->setText(profile.rssUrl);
    edtEmail->setText(profile.email);
    edtKeys->setText(profile.keys);
    edtDSC->setText(profile.dsc);
}

std::optional<TRSSAgregator> TfrmMain::selectedAgregator() const
{
    const QModelIndex focused = gRSS->currentIndex();
    if (!focused.isValid() || !m_agregatorList)
        return std::nullopt;
    return m_agregatorList->findLastByUrl(vRSS->url(focused.row()));
}

void TfrmMain::actINILoadExecute()
{
    const QString path = m_settings.filePath();
    if (!SettingsPath::isPresent(path)) {
        MessageBox::showMissingSettingsFile();
        m_settingsFileCommand->reportMissing();
        return;
    }
    m_settingsFileCommand->reportFound();
    m_fillCommands->setBaseFolder(QFileInfo(path).absolutePath());
    const Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        throw TarveloError(ini.error());
    setProfile(BlogProfile::read(*ini));
    m_unsavedEdits->markClean();
    if (m_agregatorList)
        m_agregatorList->load(*ini);
}

void TfrmMain::actShowURLsExecute()
{
    vRSS->setUrls(m_agregatorList ? m_agregatorList->urls() : QStringList());
}

void TfrmMain::actINISaveExecute()
{
    const QString path = m_settings.filePath();
    if (!SettingsPath::isPresent(path)) {
        MessageBox::showMissingSettingsFile();
        m_settingsFileCommand->reportMissing();
        return;
    }
    if (const std::optional<QString> error = currentProfile().save(path))
        throw TarveloError(*error);
    m_unsavedEdits->markClean();
}

void TfrmMain::btnRefreshClick()
{
    vRSS->clear();
    actINILoad->trigger();
    actShowURLs->trigger();
}

void TfrmMain::vRSSCellDblClick(const QModelIndex &index)
{
    gRSS->setCurrentIndex(index);
    actGoToSite->trigger();
}

void TfrmMain::actGoToSiteExecute()
{
    const std::optional<TRSSAgregator> entry = selectedAgregator();
    if (!entry)
        return;
    // Before the load starts: the bar follows it from its first signal.
    if (const QUrl address = FillCommands::siteUrl(entry->url); address.isValid()) {
        vRSS->setOpenedRow(gRSS->currentIndex().row());
        m_browserBar->entryOpened(address);
    }
    if (const std::optional<QString> error = m_fillCommands->goToSite(*entry, [this] { return currentProfile(); }))
        throw TarveloError(*error);
}

void TfrmMain::actFillFormExecute()
{
    m_fillCommands->fillForm(selectedAgregator(), currentProfile());
}

void TfrmMain::SpeedButton1Click()
{
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button)
        return;
    const QString editName = ClipboardCopy::editNameForTag(button->property("tag").toInt());
    if (const auto *edit = editName.isEmpty() ? nullptr : findChild<QLineEdit *>(editName))
        ClipboardCopy::copy(QGuiApplication::clipboard(), edit->text());
}

void TfrmMain::N1Click()
{
    // main() creates the box hidden with this window as its parent; make one if it did not.
    auto *aboutBox = findChild<TAboutBox *>();
    if (!aboutBox)
        aboutBox = new TAboutBox(this);
    aboutBox->exec();
}

void TfrmMain::btnLoadHTMLClick()
{
    m_fieldAnnotator->load(edtURLHTML->text());
}

void TfrmMain::btnGenerateClick()
{
    Memo1->setPlainText(SectionGenerator::text({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(),
                                                Edit5->text(), Edit6->text(), Edit7->text(), Edit8->text()}));
}

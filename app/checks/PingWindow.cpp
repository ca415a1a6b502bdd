/*
 * Lists the ping servers from the settings file with the last answer each gave for this blog, and
 * pings, adds or removes them. reload() reads the servers and the history and rebuilds the table,
 * so that table row n is m_servers entry n; the other methods depend on that match. ping() starts
 * a run on the chosen rows and notes them in m_runRows, and recordAnswer() uses that list to bring
 * each answer back to its row and into the history.
 */
#include "checks/PingWindow.h"

#include "ErrorReporter.h"
#include "IniFile.h"
#include "SettingsDocument.h"
#include "checks/PingServerDialog.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The order has to match the columns set in the constructor and the texts listed in showRow().
enum Column { ServerColumn, KindColumn, DateColumn, AnswerColumn };

QString dateText(const QDateTime &when)
{
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

// The history begins without a path; reload() replaces it with the one that belongs to the
// settings file, which is why open() comes before any ping.
PingWindow::PingWindow(const SettingsDocument &document, std::function<PingBlog()> blog, QWidget *parent)
    : CheckWindowOf({u"frmPingServers"_s, u"lstPingServers"_s, u"pbPing"_s, u"lblPing"_s, u"btnCancelPing"_s,
                     u"btnExportPingCsv"_s, u"btnClosePing"_s},
                    parent)
    , m_document(document)
    , m_blog(std::move(blog))
    , m_history(QString())
{
    setWindowTitle(tr("Пинг-серверы"));
    resize(820, 420);
    setColumns(tr("Пинг-серверы"), {{tr("Сервер"), 280}, {tr("Тип")}, {tr("Последний пинг")}, {tr("Ответ")}});
    auto *add = named(new QPushButton(tr("Добавить…")), u"btnAddPingServer"_s);
    auto *remove = named(new QPushButton(tr("Удалить")), u"btnRemovePingServer"_s);
    auto *ping = named(new QPushButton(tr("Пинговать")), u"btnPing"_s);
    ping->setToolTip(tr("Пинговать выбранные серверы, или все, когда не выбран ни один"));
    addButton(ping);
    addButton(add);
    addButton(remove);

    connect(add, &QPushButton::clicked, this, ErrorReporter::guarded(this, &PingWindow::add));
    connect(remove, &QPushButton::clicked, this, ErrorReporter::guarded(this, &PingWindow::remove));
    connect(ping, &QPushButton::clicked, this, ErrorReporter::guarded(this, &PingWindow::ping));
    connect(m_check, &PingRun::progress, this, &PingWindow::showProgress);
    connect(m_check, &PingRun::answered, this, &PingWindow::recordAnswer);
    // The total is the servers actually pinged, without those skipped in ping(): 2 accepted
    // answers from 3 servers read as 2 of 3.
    connect(m_check, &PingRun::finished, this,
            [this] { endRun(tr("Пинг завершён. Принято: %n из %1.", nullptr, m_accepted).arg(m_runRows.size())); });
}

void PingWindow::open()
{
    // A run refers to its servers by row number, so rebuilding the list under it could attach
    // answers to the wrong rows. While one is running the window is only brought to the front.
    if (!isRunning())
        reload();
    show();
    raise();
    activateWindow();
}

void PingWindow::reload()
{
    // The path is derived anew on each reload, so it follows the document if its file has changed.
    m_history = PingHistory(PingHistory::pathForSettings(m_document.filePath()));
    if (const Status error = m_history.load())
        setSummary(error->text());
    const Result<IniFile> ini = m_document.read();
    m_servers = ini ? PingServers::read(ini.value()) : QList<PingServer>();
    // Removing the rows keeps the column headers, which clearing the model would drop.
    rows()->removeRows(0, rows()->rowCount());
    for (int row = 0; row < m_servers.size(); ++row) {
        // The row is added blank and filled by showRow(), the same method that refreshes it after
        // an answer.
        appendRow({cell({}), cell({}), cell({}), cell({})});
        showRow(row);
    }
    // Comes last, so when both the history and the settings fail to load, the settings error is
    // the one left in the summary.
    if (!ini)
        setSummary(ini.error().text());
}

void PingWindow::showRow(int row)
{
    const PingServer &server = m_servers.at(row);
    // Looked up by server and blog address together, so pings sent for another blog don't appear
    // here.
    const std::optional<PingRecord> last = m_history.last(server.url, m_blog().url);
    const QStringList texts{server.title(), PingServer::kindText(server.kind), last ? dateText(last->when) : QString(),
                            last ? last->answer : QString()};
    for (int column = 0; column < texts.size(); ++column) {
        QStandardItem *item = cell(texts.at(column));
        // The server cell shows a title, so its tooltip gives the address; the other cells keep
        // the tooltip they came with.
        item->setToolTip(column == ServerColumn ? server.url : item->toolTip());
        rows()->setItem(row, column, item);
    }
}

QList<int> PingWindow::selectedRows() const
{
    QList<int> result;
    for (const QModelIndex &index : table()->selectionModel()->selectedRows())
        result.append(index.row());
    // The selection model doesn't promise row order; sorting makes the servers go out in the order
    // of the table.
    std::sort(result.begin(), result.end());
    return result;
}

void PingWindow::add()
{
    const std::optional<PingServer> server = PingServerDialog::ask(this);
    if (!server)
        return;
    if (const Result<QString> section = PingServers::append(m_document.filePath(), *server); !section)
        return ErrorPresenter::show(this, section.error());
    reload();
}

void PingWindow::remove()
{
    const QList<int> selected = selectedRows();
    // Removal would renumber the rows a running ping refers to, so it is refused until the run is
    // over.
    if (selected.isEmpty() || isRunning())
        return;
    const QString question = selected.size() == 1
        ? tr("Удалить пинг-сервер %1?").arg(m_servers.at(selected.first()).title())
        : tr("Удалить выбранные пинг-серверы (%1)?").arg(selected.size());
    if (!MessageBox::ask(this, question))
        return;
    QStringList sections;
    for (int row : selected)
        sections.append(m_servers.at(row).section);
    if (const Status error = PingServers::remove(m_document.filePath(), sections))
        ErrorPresenter::show(this, *error);
    // Done after an error as well, so the table shows what the file holds now.
    reload();
}

void PingWindow::ping()
{
    if (isRunning())
        return;
    QList<int> candidates = selectedRows();
    // No selection means all servers.
    if (candidates.isEmpty()) {
        for (int row = 0; row < m_servers.size(); ++row)
            candidates.append(row);
    }
    const PingBlog blog = m_blog();
    // One moment serves the whole loop, so time spent answering a question doesn't affect how
    // recent the next server's ping looks.
    const QDateTime now = QDateTime::currentDateTime();
    QList<PingServer> servers;
    m_runRows.clear();
    for (int row : candidates) {
        const PingServer &server = m_servers.at(row);
        // Servers ban a blog that pings too often: a repeat is the author's call, made knowingly.
        if (const std::optional<QDateTime> recent = m_history.recent(server.url, blog.url, now);
            recent && !MessageBox::ask(this, PingHistory::repeatQuestion(*recent)))
            continue;
        servers.append(server);
        // Kept in step with `servers`, as answers come back by position there. If rows 0, 1 and 2
        // are candidates and 1 is declined, this holds 0 and 2, and answer 1 belongs to row 2.
        m_runRows.append(row);
    }
    if (servers.isEmpty())
        return;
    // Fixed for the run: the profile may be edited before the answers arrive, and they must be
    // recorded for the blog that was pinged.
    m_runBlog = blog;
    m_accepted = 0;
    m_check->start(servers, blog);
}

void PingWindow::recordAnswer(int index, const PingResult &result)
{
    const int row = m_runRows.at(index);
    m_accepted += result.accepted ? 1 : 0;
    // A history that can't be saved is reported in the summary and doesn't stop the run.
    if (const Status error = m_history.add(
            {QDateTime::currentDateTime(), m_servers.at(row).url, m_runBlog.url, result.text, result.accepted}))
        setSummary(error->text());
    // Follows add(), because the row takes its date and answer from the history.
    showRow(row);
}

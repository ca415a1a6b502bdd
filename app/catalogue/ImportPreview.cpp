/*
 * Shows the entries of an import in a table and collects which of them the user wants. The model
 * keeps the entries and a parallel list of ticks, the tree view edits the ticks through setData,
 * and the import button emits both lists together. The dialog writes nothing and does not close
 * itself on that button; the receiver of importRequested decides when it goes.
 */
#include "catalogue/ImportPreview.h"

#include "widgets/Named.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using CatalogueImport::Entry;

ImportPreviewModel::ImportPreviewModel(QList<Entry> entries, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entries(std::move(entries))
{
    // m_taken[i] belongs to m_entries[i] and the two lists must stay equally long. The loop goes
    // over the member, because the parameter has been moved from.
    m_taken.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        m_taken.append(e.takenByDefault());
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children, otherwise the tree view would find the
    // same rows again beneath every row.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Entry &entry = m_entries[index.row()];
    // Only the address column answers for the check state, so a row gets one check box; the other
    // columns return nothing for that role.
    if (role == Qt::CheckStateRole && index.column() == Address)
        return m_taken[index.row()] ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Address:
        return entry.agregator.url;
    case Name:
        return entry.agregator.name;
    case Section:
        return entry.section;
    case Outcome:
        return entry.outcomeText();
    case Note:
        return entry.note();
    default:
        return {};
    }
}

bool ImportPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Asking flags() here keeps a skipped entry unticked even when setData is called from code and
    // not by a click.
    if (role != Qt::CheckStateRole || index.column() != Address || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    m_taken[index.row()] = value.value<Qt::CheckState>() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // An invalid index has column -1, so the test on the column also keeps m_entries from being
    // read with row -1.
    if (index.column() == Address && m_entries[index.row()].outcome != CatalogueImport::Outcome::Skipped)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles follow the order of the Column enum and must change along with it. Being static,
    // they are translated once, at the first call.
    static const QStringList titles{tr("Адрес"), tr("Название"), tr("Раздел"), tr("Что будет"), tr("Примечание")};
    // value() gives an empty string for a section beyond the list, where operator[] would be out
    // of range.
    return titles.value(section);
}

ImportPreview::ImportPreview(const QString &path, QList<Entry> entries, QWidget *parent)
    : QDialog(parent)
    , m_model(named(new ImportPreviewModel(std::move(entries), this), u"vImport"_s))
    , m_view(named(new QTreeView, u"tvImport"_s))
    , m_import(named(new QPushButton(tr("Импортировать")), u"btnImport"_s))
{
    setObjectName(u"frmImportPreview"_s);
    setWindowTitle(tr("Импорт каталога"));
    // The dialog deletes itself once closed or cancelled, so a pointer kept to it must be one that
    // notices, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *file = named(new QLabel(tr("Файл: ") + QDir::toNativeSeparators(path)), u"lblImportFile"_s);
    // Plain text keeps a file name that looks like markup from being rendered as such.
    file->setTextFormat(Qt::PlainText);
    // Rows of equal height let the view lay out tens of thousands of entries without measuring each.
    m_view->setUniformRowHeights(true);
    m_view->setRootIsDecorated(false);
    m_view->setModel(m_model);
    m_view->header()->resizeSection(ImportPreviewModel::Address, 280);

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(m_import, QDialogButtonBox::AcceptRole);
    auto *cancel = named(buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole), u"btnImportCancel"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The button box's accepted signal is left unconnected, so a click only asks for the import
    // and the dialog stays open. The ticks are sent for all rows, the unticked ones as false.
    connect(m_import, &QPushButton::clicked, this,
            [this] { Q_EMIT importRequested(m_model->entries(), m_model->taken()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(file);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    resize(900, 500);
}

#pragma once

#include "CatalogueImport.h"

#include <QAbstractTableModel>
#include <QDialog>

class QPushButton;
class QTreeView;

// The incoming entries of a catalogue import, one row each with a check box: the page, its name, the
// section it comes from, what the import would do with it and which keys it drops. Skipped entries cannot
// be ticked.
class ImportPreviewModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPreviewModel)

public:
    enum Column { Address, Name, Section, Outcome, Note, ColumnCount };

    ImportPreviewModel(QList<CatalogueImport::Entry> entries, QObject *parent = nullptr);

    const QList<CatalogueImport::Entry> &entries() const { return m_entries; }
    const QList<bool> &taken() const { return m_taken; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<CatalogueImport::Entry> m_entries;
    QList<bool> m_taken;
};

// "Импорт каталога": what a file would bring, before anything is written. "Импортировать" asks for the
// ticked rows to be written; the window stays until the command closes it, so a refused write can be
// told over it and tried again.
class ImportPreview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportPreview)

public:
    ImportPreview(const QString &path, QList<CatalogueImport::Entry> entries, QWidget *parent);

    const ImportPreviewModel &model() const { return *m_model; }

Q_SIGNALS:
    void importRequested(const QList<CatalogueImport::Entry> &entries, const QList<bool> &taken);

private:
    ImportPreviewModel *m_model;
    QTreeView *m_view;
    QPushButton *m_import;
};

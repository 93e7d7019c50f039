#pragma once
// The rows of the record browser grid: a copy of a recordset's rows taken
// when the grid is rebuilt, so the grid never reads rows that a later query
// has replaced. Grid rows and columns count from 1 (row 0 is the header);
// the texts shown come from the grid, which formats each cell.

#include "platform/database/Variant.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <vector>

class AdoRecordset;

class CGXRecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The text of a data cell, grid row and column from 1.
    using CellText = std::function<QString(int row, int col)>;

    explicit CGXRecordModel(QObject* parent = nullptr);

    void SetCellText(CellText cellText) { m_cellText = std::move(cellText); }
    // The number of columns; the rows are kept only when it is unchanged.
    void SetColumnCount(int count);
    // Copies every row visible in the recordset, and its field names.
    void Load(const AdoRecordset& records);

    int RecordCount() const { return m_rowCount; }
    int ColumnCount() const { return m_columnCount; }
    // The raw value behind a data cell (row and column from 1).
    const Variant& Value(int row, int col) const;
    QString FieldName(int col) const;
    void SetHeader(int col, const QString& text);
    QString Header(int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int m_columnCount = 0;
    int m_rowCount = 0;
    std::vector<Variant> m_values; // row after row
    QStringList m_fieldNames;
    QStringList m_headers;
    CellText m_cellText;
};

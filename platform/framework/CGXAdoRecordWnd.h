#pragma once
// Stand-in for the grid kit's record browser window: a read-only table (no
// editing, no new-row line) of the
// rows of a recordset, with a header row, hidden columns, column widths in
// pixels, a current cell, and per-column header texts and cell texts that a
// derived grid can change. Rows and columns count from 1; row 0 is the
// header. Rebuilding copies the rows, so the grid keeps showing them after
// its recordset has moved on.

#include "platform/database/Variant.h"

#include <QTableView>

class AdoRecordset;
class CGXRecordModel;

class CGXAdoRecordWnd : public QTableView {
    Q_OBJECT
public:
    explicit CGXAdoRecordWnd(QWidget* parent = nullptr);
    ~CGXAdoRecordWnd() override;

    // Runs the grid's initial update (done once, when the dialog sets it up).
    void Initialize();

    void SetColCount(int count);
    int GetColCount() const;
    // Data rows; 0 while nothing is loaded.
    int GetRowCount() const;
    void HideCols(int first, int last, bool hide = true);
    bool IsColHidden(int col) const;
    void SetHeaderText(int col, const QString& text);
    QString GetHeaderText(int col) const;
    void SetColWidth(int first, int last, int pixels);
    int GetColWidth(int col) const;
    void SetHeaderHeight(int pixels);
    int GetHeaderHeight() const;

    // Selects whole row `row` and makes its first visible cell current.
    void SelectRow(int row);
    // The current cell; false when there is none.
    bool GetCurrentCell(int& row, int& col) const;
    void SetCurrentCell(int row, int col);

    // The text a data cell shows.
    QString GetValueRowCol(int row, int col) const;
    // The record's raw value behind a data cell, and that value's text
    // (RecordValueText), before any formatting of the cell.
    const Variant& GetRecordValue(int row, int col) const;
    QString GetRecordText(int row, int col) const;

    // Copies the recordset's rows and rebuilds columns, headers and widths.
    void Rebuild(const AdoRecordset& records);

    // Logical pixels per inch of the display, horizontally.
    int LogicalPixelsX() const;

protected:
    virtual void OnInitialUpdate();
    // Header text and width in characters of a recordset column; the default
    // is the field's name and its own width.
    virtual void GetColumnHeader(int col, QString& text, int& widthInCharacters);
    // The text of a record's value. How a stored value reads is the
    // program's own rule, which a derived grid supplies; the base shows a
    // text as it is and nothing for any other value.
    virtual QString RecordValueText(const Variant& value) const;
    // May change the text a data cell shows (row 0 is never passed).
    virtual void FormatCellValue(int row, int col, QString& text) const;
    virtual void OnCellDblClk(int row, int col);
    // A key pressed in the grid (Qt key code, no modifier but the keypad's);
    // true when handled. The base leaves every key to the table.
    virtual bool OnGridKeyDown(int key);

    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int CharacterWidthToPixels(int characters) const;

    CGXRecordModel* m_model;
};

#pragma once
// The result grid of the coil search: sixteen TIPI_BATTERIE columns, read
// only, with the program's headers and widths, four columns hidden, and the
// coded columns shown as words.

#include "platform/framework/CGXAdoRecordWnd.h"

class CGXOfferWnd : public CGXAdoRecordWnd {
    Q_OBJECT
public:
    static constexpr int kColumnCount = 16;

    explicit CGXOfferWnd(QWidget* parent = nullptr);

    // Sets every column from 3 on to 60 pixels and the header row to 40,
    // scaled to the display.
    void ApplyResultWidths();
    // Pixels of a display of 96 logical pixels per inch on one of
    // logicalPixelsX, truncated.
    static int ScaledPixels(int pixels, int logicalPixelsX);

    // The display text of a coded column for its value text.
    static QString DisplayText(int col, const QString& valueText);

protected:
    void OnInitialUpdate() override;
    void GetColumnHeader(int col, QString& text, int& widthInCharacters) override;
    // A stored value as the program reads it everywhere.
    QString RecordValueText(const Variant& value) const override;
    void FormatCellValue(int row, int col, QString& text) const override;
    // Passes the double click on to the dialog as a double click of its own.
    void OnCellDblClk(int row, int col) override;
    // Enter is the dialog's OK on the current row, as a double click is.
    bool OnGridKeyDown(int key) override;
};

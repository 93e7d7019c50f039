#include "dialogs/CGXOfferWnd.h"

#include "data/StoredValue.h"
#include "platform/framework/CDialog.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

struct ColumnHeader {
    const char* text; // null: the field's own name
    int width;        // characters
};

// After a search, by grid column (index 0 unused).
const ColumnHeader kResultHeaders[CGXOfferWnd::kColumnCount + 1] = {
    {nullptr, 0},
    {"ID", 5},
    {"Description", 20},
    {"Date", 10},
    {"Rows", 10},
    {"Tubes", 10},
    {"Circuits", 10},
    {"Tube distance", 10},
    {"Rows distance", 10},
    {"Manifold position", 3},
    {"Staggered", 3},
    {"Horz/Vert", 3},
    {nullptr, 10},
    {nullptr, 10},
    {"Manifold position", 3},
    {"Coil type", 3},
    {"Second row up", 3},
};

} // namespace

CGXOfferWnd::CGXOfferWnd(QWidget* parent)
    : CGXAdoRecordWnd(parent)
{
}

void CGXOfferWnd::OnInitialUpdate()
{
    CGXAdoRecordWnd::OnInitialUpdate();
    SetColCount(kColumnCount);
    HideCols(12, 13);
    HideCols(7, 8);
    // The headers before the first search that finds rows.
    const char* const initial[] = {"Descrizione", "Data", "N° ranghi", "N° tubi", "N° quambori",
                                   "Distanza tubi", "Distanza ranghi", "Posizione attacchi"};
    for (int col = 2; col <= 9; ++col)
        SetHeaderText(col, QString::fromUtf8(initial[col - 2]));
    // Long headers wrap onto two lines: the header row is tall enough for
    // them from the start, not only once a search has found rows.
    SetHeaderHeight(ScaledPixels(40, LogicalPixelsX()));
    clearSelection();
    SelectRow(1);
}

void CGXOfferWnd::GetColumnHeader(int col, QString& text, int& widthInCharacters)
{
    CGXAdoRecordWnd::GetColumnHeader(col, text, widthInCharacters);
    widthInCharacters = 10;
    if (col < 1 || col > kColumnCount)
        return;
    if (kResultHeaders[col].text)
        text = QString::fromUtf8(kResultHeaders[col].text);
    widthInCharacters = kResultHeaders[col].width;
}

QString CGXOfferWnd::RecordValueText(const Variant& value) const { return StoredValue::Text(value); }

QString CGXOfferWnd::DisplayText(int col, const QString& valueText)
{
    const bool one = valueText == QLatin1String("1");
    switch (col) {
    case 9:
        return QStringLiteral("A") + valueText;
    case 10:
        return one ? QStringLiteral("Staggered") : QStringLiteral("In line");
    case 11:
        return one ? QStringLiteral("Oriz") : QStringLiteral("Vert");
    case 14:
        return one ? QStringLiteral("Same side") : QStringLiteral("Opposite side");
    case 16:
        return one ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        return valueText;
    }
}

void CGXOfferWnd::FormatCellValue(int row, int col, QString& text) const
{
    if (row >= 1)
        text = DisplayText(col, text);
}

bool CGXOfferWnd::OnGridKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Not the dialog's default button: that one runs the search again and
    // would move the current row back to the first.
    if (auto* dialog = qobject_cast<CDialog*>(parentWidget()))
        dialog->OnCommand(IDOK);
    return true;
}

void CGXOfferWnd::OnCellDblClk(int, int)
{
    if (QWidget* dialog = parentWidget()) {
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dialog, &doubleClick);
    }
}

int CGXOfferWnd::ScaledPixels(int pixels, int logicalPixelsX)
{
    return static_cast<int>(pixels * (logicalPixelsX / 96.0));
}

void CGXOfferWnd::ApplyResultWidths()
{
    SetColWidth(3, kColumnCount, ScaledPixels(60, LogicalPixelsX()));
    SetHeaderHeight(ScaledPixels(40, LogicalPixelsX()));
}

// Every text of every dialog, form and panel the program makes reads whole:
// each label's, button's, check box's and radio button's text fits the
// rectangle its control draws it in, with the font it is drawn with (a
// word-wrapped label in the lines its height holds), the search grid's cells
// and headers fit their columns, and the multi-circuit panel fits its pane.
// ctest runs this suite also at 144 dpi and scaled by one and a half.

#include "AppTestSupport.h"

#include "app/CAboutDlg.h"
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgConfig.h"
#include "dialogs/CDlgRicercaBat.h"
#include "dialogs/CNuovoCircGasDlg.h"
#include "dialogs/CQuamboriGasView.h"
#include "layout_view/CDlgAntStampa.h"
#include "platform/framework/CPrintSetupDialog.h"
#include "platform/framework/CSplitterWnd.h"
#include "platform/framework/FittingItemDelegate.h"
#include "res/Resource.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace {

QString Shown(QString text)
{
    // A single ampersand marks a mnemonic and is not drawn.
    return text.replace(QRegularExpression("&(.)"), "\\1");
}

// Whether the text, drawn with metrics, fits area (wrapped at words when
// wrap is set). Describes the failure in `why`.
bool TextFits(const QFontMetrics& metrics, const QString& text, const QRect& area, bool wrap, std::string& why)
{
    QRect needed(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (wrap) {
        // Its lines, each the font's height apart.
        needed = metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, text);
        const int lines = needed.height() / metrics.lineSpacing();
        needed.setHeight(lines * metrics.height() + (lines - 1) * metrics.leading());
    }
    why = QString("\"%1\" needs %2 x %3 in %4 x %5")
              .arg(text)
              .arg(needed.width())
              .arg(needed.height())
              .arg(area.width())
              .arg(area.height())
              .toStdString();
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The text a label, push button, check box or radio button draws, the
// rectangle it draws it in and whether it wraps; false for other controls
// and empty texts.
bool DrawnText(const QWidget& control, QString& text, QRect& area, bool& wrap)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        area = label->contentsRect();
        wrap = label->wordWrap();
        return !text.isEmpty();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const bool push = qobject_cast<const QPushButton*>(&control);
    const bool radio = qobject_cast<const QRadioButton*>(&control);
    if (!button || button->text().isEmpty() || !(push || radio || qobject_cast<const QCheckBox*>(&control)))
        return false;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = push    ? QStyle::SE_PushButtonContents
                                        : radio ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_CheckBoxContents;
    area = button->style()->subElementRect(contents, &option, button);
    if (push) {
        // Clear of the frame by half the button's margin, as its size hint keeps it.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        area.adjust(margin, 0, -margin, 0);
    }
    text = Shown(button->text());
    wrap = false;
    return true;
}

// Checks every label, push button and check box inside window, shown or not:
// its text fits, and is drawn condensed only where the window's font would
// not fit.
void ExpectTextsFit(const QWidget& window, const char* name)
{
    int checked = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        QRect area;
        bool wrap = false;
        if (!DrawnText(*control, text, area, wrap))
            continue;
        ++checked;
        std::string why;
        EXPECT_TRUE(TextFits(control->fontMetrics(), text, area, wrap, why)) << name << ": " << why;
        const QFont& windowFont = control->parentWidget()->font();
        if (control->font().stretch() != windowFont.stretch())
            EXPECT_FALSE(TextFits(QFontMetrics(windowFont), text, area, wrap, why))
                << name << ": condensed, though it fits: " << why;
    }
    EXPECT_GT(checked, 0) << name;
}

class DialogTextFitTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Coded columns with their longer texts: in line, opposite side.
        const int coil = database.addCoil(4, 12, 6, 2, 2, 1, 2, 2);
        database.addCoil(2, 10, 5, 1, 1, 0, 1, 1);
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        document->m_rowCount = 4;
        document->m_tubeCount = 12;
        document->m_circuitCount = 6;
        document->m_circuitType = 2;
        document->OpenCoil(coil);
    }

    template <class Dialog>
    void ExpectDialogFits(Dialog& dialog, const char* name)
    {
        ASSERT_TRUE(dialog.Create());
        ExpectTextsFit(dialog, name);
        dialog.EndDialog(IDCANCEL);
    }
};

} // namespace

TEST_F(DialogTextFitTest, EveryDialogsTextsFitTheirControls)
{
    CAboutDlg about;
    ExpectDialogFits(about, "about box");
    CDlgConfig config;
    ExpectDialogFits(config, "database folder dialog");
    CNuovoCircGasDlg newSet(*document, frame);
    ExpectDialogFits(newSet, "new set dialog");
    CDlgAntStampa printOptions(*document, frame);
    ExpectDialogFits(printOptions, "print options dialog");
    for (int newCoilMode : {1, 0}) {
        document->m_newCoilMode = newCoilMode;
        CDlgBatinfo coilData(*document, frame);
        ExpectDialogFits(coilData, newCoilMode ? "coil data dialog, new coil" : "coil data dialog, information");
    }
    CDlgRicercaBat search(*document, frame);
    ExpectDialogFits(search, "search dialog");
    QPrinter printer;
    CPrintSetupDialog printSetup(printer, {QStringLiteral("Office printer")}, frame);
    ExpectDialogFits(printSetup, "print set-up dialog");
}

TEST_F(DialogTextFitTest, SearchGridCellsAndHeadersFitTheirColumns)
{
    CDlgRicercaBat search(*document, frame);
    ASSERT_TRUE(search.Create());
    search.show();
    static_cast<QLineEdit*>(search.GetDlgItem(CDlgRicercaBat::IDC_ROWS))->setText("0");
    search.OnFilter();
    CGXOfferWnd& grid = search.m_grid;
    ASSERT_GE(grid.GetRowCount(), 2);
    auto* delegate = qobject_cast<FittingItemDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);

    QStringList shownTexts;
    for (int col = 1; col <= grid.GetColCount(); ++col) {
        if (grid.IsColHidden(col))
            continue;
        const int width = grid.GetColWidth(col);
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            const QModelIndex index = grid.model()->index(row - 1, col - 1);
            const QStyleOptionViewItem option = delegate->CellOption(index, grid.visualRect(index), &grid);
            std::string why;
            const QRect area(0, 0, FittingItemDelegate::TextWidth(option, &grid), option.rect.height());
            EXPECT_TRUE(TextFits(QFontMetrics(option.font), option.text, area, false, why))
                << "column " << col << ": " << why;
            shownTexts << option.text;
        }
        // Headers wrap at words inside the header row, clear of its margins.
        QStyleOptionHeader header;
        header.initFrom(grid.horizontalHeader());
        const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, &header, grid.horizontalHeader());
        std::string why;
        EXPECT_TRUE(TextFits(grid.horizontalHeader()->fontMetrics(), grid.GetHeaderText(col),
                             QRect(0, 0, width - 2 * margin, grid.GetHeaderHeight() - 2 * margin), true, why))
            << "header of column " << col << ": " << why;
    }
    // The long coded texts and the date are among them.
    EXPECT_TRUE(shownTexts.contains("Opposite side"));
    EXPECT_TRUE(shownTexts.contains("In line"));
    EXPECT_TRUE(shownTexts.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    search.EndDialog(IDCANCEL);
}

TEST_F(DialogTextFitTest, MultiCircuitPanelFitsItsPaneInTheDialogFace)
{
    // A window too short for the whole panel: it scrolls up and down only.
    frame->showNormal();
    frame->resize(1000, 300);
    ASSERT_TRUE(frame->ExecuteCommand(ID_MULTI_CIRCUIT_MODE));
    QCoreApplication::processEvents();
    auto* panel = dynamic_cast<CQuamboriGasView*>(frame->Splitter()->GetPane(0, 0));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());

    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());
    EXPECT_EQ(panel->horizontalScrollBar()->maximum(), 0) << "panel " << panel->width() << " px, form "
                                                           << panel->Form()->width() << " px";
    EXPECT_GE(panel->viewport()->width(), panel->Form()->width());
    ExpectTextsFit(*panel->Form(), "multi-circuit panel");

    // In a window taller than the form, the form's face and the pane below
    // it are the one dialog face.
    frame->resize(1000, panel->Form()->height() + 300);
    QCoreApplication::processEvents();
    const QImage picture = panel->grab().toImage();
    const double ratio = picture.width() / double(panel->width());
    const auto colourAt = [&](QPoint at) { return picture.pixelColor(QPointF(at * ratio).toPoint()); };
    const QColor face = panel->palette().color(QPalette::Window);
    EXPECT_EQ(colourAt(QPoint(3, 3)), face);
    EXPECT_EQ(colourAt(QPoint(3, panel->Form()->height() + 5)), face);
}

// Every text of every dialog, form and panel the program makes reads whole:
// each label's, button's, check box's and radio button's text fits the
// rectangle its control draws it in, with the font it is drawn with (a
// word-wrapped label in the lines its height holds); labels that stand in one
// column read at one width; each closed combo box shows any of its items
// whole, and its dropped list shows every item whole; the search grid's cells
// and headers fit their columns, and the multi-circuit panel fits its pane.
// Texts are measured as the painter lays them out, to the fraction of a
// pixel: a text a fraction too wide is cut or elided when drawn.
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
#include "platform/framework/DialogUnits.h"
#include "platform/framework/FittingItemDelegate.h"
#include "res/Resource.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <map>

namespace {

QString Shown(QString text)
{
    // A single ampersand marks a mnemonic and is not drawn.
    return text.replace(QRegularExpression("&(.)"), "\\1");
}

// Whether the text, drawn with font, fits area (wrapped at words when wrap
// is set): as wide as the painter's own layout of the text, to the fraction
// of a pixel, and its lines, each the font's pixel height apart, as high.
// Describes the failure in `why`.
bool TextFits(const QFont& font, const QString& text, const QRect& area, bool wrap, std::string& why)
{
    const int flags = wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    const qreal width = QFontMetricsF(font).boundingRect(QRectF(area), flags, text).width();
    const QFontMetrics metrics(font);
    const int lines = wrap ? metrics.boundingRect(area, flags, text).height() / metrics.lineSpacing() : 1;
    const int height = lines * metrics.height() + (lines - 1) * metrics.leading();
    why = QString("\"%1\" needs %2 x %3 in %4 x %5")
              .arg(text)
              .arg(width)
              .arg(height)
              .arg(area.width())
              .arg(area.height())
              .toStdString();
    return width <= area.width() && height <= area.height();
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

// Labels whose left edges are less than a character apart stand in one
// column: they read at one width, condensed only as far as one of them must
// be.
void ExpectColumnsReadAtOneWidth(const QWidget& window, const char* name)
{
    const QFont& windowFont = window.font();
    const int character = DialogUnits(windowFont).BaseUnitX();
    std::map<const QLabel*, bool> placed;
    for (const QLabel* first : window.findChildren<QLabel*>()) {
        if (first->text().isEmpty() || placed[first])
            continue;
        bool oneMustCondense = false;
        for (const QLabel* label : first->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty() || std::abs(label->x() - first->x()) >= character)
                continue;
            placed[label] = true;
            EXPECT_EQ(label->font().stretch(), first->font().stretch())
                << name << ": \"" << label->text().toStdString() << "\" beside \"" << first->text().toStdString()
                << "\"";
            std::string why;
            oneMustCondense |= !TextFits(windowFont, label->text(), label->contentsRect(), label->wordWrap(), why);
        }
        if (first->font().stretch() != windowFont.stretch()) {
            EXPECT_TRUE(oneMustCondense) << name << ": the column of \"" << first->text().toStdString()
                                         << "\" is condensed, though each of its labels fits";
        }
    }
}

// A closed combo box shows each of its items whole in its edit part, and
// from its start; its dropped list shows every item whole, its texts clear
// of the items' margins, on the screen.
void ExpectComboShowsItsItems(QComboBox& combo, const char* name)
{
    const int selected = combo.currentIndex();
    for (int item = 0; item < combo.count(); ++item) {
        combo.setCurrentIndex(item);
        std::string why;
        if (const QLineEdit* edit = combo.lineEdit()) {
            // The edit keeps two pixels each side, and a pixel and the cursor
            // after the text; a longer text scrolls.
            const int cursor = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
            const QRect area = edit->contentsRect().marginsRemoved(edit->textMargins()).adjusted(2, 0, -3 - cursor, 0);
            EXPECT_TRUE(TextFits(edit->font(), edit->text(), QRect(area.topLeft(), QSize(area.width(), 1000)), false, why))
                << name << ", closed: " << why;
            EXPECT_EQ(edit->cursorPosition(), 0) << name << ", closed, shows the end of " << why;
        } else {
            QStyleOptionComboBox option;
            option.initFrom(&combo);
            option.frame = combo.hasFrame();
            const QRect field =
                combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
            EXPECT_TRUE(TextFits(combo.font(), combo.currentText(), field.adjusted(1, 0, -1, 0), false, why))
                << name << ", closed: " << why;
        }
    }
    combo.setCurrentIndex(selected);

    combo.showPopup();
    QAbstractItemView* list = combo.view();
    const QRect shown = list->viewport()->rect();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int item = 0; item < combo.count(); ++item) {
        const QModelIndex index = combo.model()->index(item, combo.modelColumn(), combo.rootModelIndex());
        const QRect row = list->visualRect(index).intersected(shown);
        std::string why;
        EXPECT_TRUE(TextFits(list->font(), combo.itemText(item),
                             QRect(0, 0, row.width() - 2 * margin, row.height()), false, why))
            << name << ", dropped: " << why;
    }
    if (const QScreen* screen = combo.screen()) {
        EXPECT_LE(list->window()->width(), screen->availableGeometry().width()) << name;
    }
    combo.hidePopup();
}

// Checks every label, push button, check box, radio button and combo box
// inside window, shown or not: its text fits, and is drawn condensed only
// where the window's font would not fit it or a label of its column.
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
        EXPECT_TRUE(TextFits(control->font(), text, area, wrap, why)) << name << ": " << why;
        const QFont& windowFont = control->parentWidget()->font();
        if (control->font().stretch() != windowFont.stretch() && !qobject_cast<const QLabel*>(control)) {
            EXPECT_FALSE(TextFits(windowFont, text, area, wrap, why)) << name << ": condensed, though it fits: " << why;
        }
    }
    EXPECT_GT(checked, 0) << name;
    ExpectColumnsReadAtOneWidth(window, name);
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        ExpectComboShowsItsItems(*combo, name);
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
            EXPECT_TRUE(TextFits(option.font, option.text, area, false, why))
                << "column " << col << ": " << why;
            shownTexts << option.text;
        }
        // Headers wrap at words inside the header row, clear of its margins.
        QStyleOptionHeader header;
        header.initFrom(grid.horizontalHeader());
        const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, &header, grid.horizontalHeader());
        std::string why;
        EXPECT_TRUE(TextFits(grid.horizontalHeader()->font(), grid.GetHeaderText(col),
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

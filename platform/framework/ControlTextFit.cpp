#include "platform/framework/ControlTextFit.h"

#include "platform/framework/DialogUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Condensing stops here: narrower glyphs no longer read well.
constexpr int kNarrowestStretch = 60;
constexpr int kFullWidth = 100;
// A line edit keeps its text this far from its sides.
constexpr int kLineEditMargin = 2;

// The text as a button draws it: "&&" shows one ampersand, a single one
// marks the mnemonic and is not drawn.
QString WithoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        shown += text[i];
    }
    return shown;
}

QStyleOptionButton ButtonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

// Where a closed combo box draws its text: the edit field, and inside an
// edit part the room the line edit leaves its text, less the pixel it keeps
// after the text and the cursor, so that it does not scroll.
QRect ComboTextArea(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QLineEdit* edit = combo.lineEdit();
    if (!edit)
        return field.adjusted(1, 0, -1, 0);
    const int cursor = combo.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    const QMargins margins = edit->textMargins();
    return field.adjusted(margins.left() + kLineEditMargin, margins.top(),
                          -(margins.right() + kLineEditMargin + 1 + cursor), -margins.bottom());
}

// The widget whose font draws the control's text: a combo box's edit part
// draws its text itself.
template <class Widget>
Widget& TextWidget(Widget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control); combo && combo->lineEdit())
        return *combo->lineEdit();
    return control;
}

QFont InheritedFont(const QWidget& widget)
{
    return widget.parentWidget() ? widget.parentWidget()->font() : QApplication::font(&widget);
}

} // namespace

bool ControlTextFit::TextArea(const QWidget& control, QString& text, QRect& area, int& flags)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return false;
        text = label->text();
        area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        return true;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        text = combo->currentText();
        area = ComboTextArea(*combo);
        flags = Qt::TextSingleLine;
        return !text.isEmpty();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (!button || button->text().isEmpty())
        return false;
    const QStyleOptionButton option = ButtonOption(*button);
    if (qobject_cast<const QPushButton*>(button)) {
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The label keeps clear of the button's frame, as the button sizes
        // itself for its text.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        area.adjust(margin, 0, -margin, 0);
    } else if (qobject_cast<const QCheckBox*>(button)) {
        area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else {
        return false;
    }
    text = WithoutMnemonics(button->text());
    flags = Qt::TextSingleLine;
    return true;
}

bool ControlTextFit::Fits(const QFont& font, const QString& text, const QRect& area, int flags)
{
    // Widths to the fraction of a pixel, by the painter's own layout of the
    // text in a rectangle; heights in whole lines of the font's pixel
    // height, as the templates count them (condensing changes no height).
    const QRectF lineWidth(0, 0, area.width(), 1 << 20);
    if (QFontMetricsF(font).boundingRect(lineWidth, flags, text).width() > area.width())
        return false;
    const QFontMetrics metrics(font);
    int lines = 1;
    if (flags & Qt::TextWordWrap) {
        // The bounding rectangle in whole pixels is a pixel taller than the
        // lines it holds.
        lines = std::max(1, metrics.boundingRect(lineWidth.toRect(), flags, text).height() / metrics.lineSpacing());
    }
    return lines * metrics.height() + (lines - 1) * metrics.leading() <= area.height();
}

bool ControlTextFit::Fits(const QWidget& control)
{
    QString text;
    QRect area;
    int flags = 0;
    return !TextArea(control, text, area, flags) || Fits(TextWidget(control).font(), text, area, flags);
}

int ControlTextFit::StretchToFit(const QFont& font, const QString& text, const QRect& area, int flags)
{
    const auto fitsAt = [&](int stretch) {
        QFont condensed = font;
        condensed.setStretch(stretch);
        return Fits(condensed, text, area, flags);
    };
    // Too small a control for any width of the face (a line too low):
    // condensing would only spoil the text.
    if (!fitsAt(kNarrowestStretch))
        return kFullWidth;
    // The widest stretch that fits: narrower glyphs take less room.
    int fitting = kNarrowestStretch;
    int tooWide = kFullWidth;
    while (tooWide - fitting > 1) {
        const int middle = (fitting + tooWide) / 2;
        (fitsAt(middle) ? fitting : tooWide) = middle;
    }
    return fitting;
}

QFont ControlTextFit::Condensed(const QFont& font, const QString& text, const QRect& area, int flags)
{
    if (Fits(font, text, area, flags))
        return font;
    QFont condensed = font;
    condensed.setStretch(StretchToFit(font, text, area, flags));
    return condensed;
}

int ControlTextFit::NeededStretch(const QWidget& control, const QFont& inherited)
{
    QString text;
    QRect area;
    int flags = 0;
    if (!TextArea(control, text, area, flags) || Fits(inherited, text, area, flags))
        return kFullWidth;
    return StretchToFit(inherited, text, area, flags);
}

void ControlTextFit::ApplyStretch(QWidget& control, const QFont& inherited, int stretch)
{
    const bool condensed = stretch < kFullWidth;
    if (control.font().stretch() == (condensed ? stretch : inherited.stretch()))
        return;
    QFont own; // at most a stretch of its own; the rest is inherited
    if (condensed)
        own.setStretch(stretch);
    control.setFont(own);
}

void ControlTextFit::Fit(QWidget& control)
{
    QWidget& drawing = TextWidget(control);
    // Measured from the inherited font (the controls of a template have no
    // font of their own), so a text that became shorter widens again.
    const QFont inherited = InheritedFont(drawing);
    if (!qobject_cast<QLabel*>(&control) || !control.parentWidget()) {
        QString text;
        QRect area;
        int flags = 0;
        // A combo box whose text went takes its full width again.
        if (TextArea(control, text, area, flags) || qobject_cast<QComboBox*>(&control))
            ApplyStretch(drawing, inherited, NeededStretch(control, inherited));
        return;
    }
    const int character = DialogUnits(inherited).BaseUnitX();
    std::vector<QLabel*> column;
    int stretch = kFullWidth;
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        QRect area;
        int flags = 0;
        if (std::abs(label->x() - control.x()) >= character || !TextArea(*label, text, area, flags))
            continue;
        column.push_back(label);
        stretch = std::min(stretch, NeededStretch(*label, inherited));
    }
    for (QLabel* label : column)
        ApplyStretch(*label, inherited, stretch);
}

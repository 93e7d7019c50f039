#include "platform/framework/ControlTextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Condensing stops here: narrower glyphs no longer read well.
constexpr int kNarrowestStretch = 60;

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
    } else {
        return false;
    }
    text = WithoutMnemonics(button->text());
    flags = Qt::TextSingleLine;
    return true;
}

bool ControlTextFit::Fits(const QFontMetrics& metrics, const QString& text, const QRect& area, int flags)
{
    // Wrapped text may take as many lines as it needs; the area's height
    // then tells whether they all show.
    if (!(flags & Qt::TextWordWrap))
        return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, text);
    // The bounding rectangle is a pixel taller than the lines it holds.
    const int lines = std::max(1, needed.height() / metrics.lineSpacing());
    const int height = lines * metrics.height() + (lines - 1) * metrics.leading();
    return needed.width() <= area.width() && height <= area.height();
}

bool ControlTextFit::Fits(const QWidget& control)
{
    QString text;
    QRect area;
    int flags = 0;
    return !TextArea(control, text, area, flags) || Fits(control.fontMetrics(), text, area, flags);
}

int ControlTextFit::StretchToFit(const QFont& font, const QString& text, const QRect& area, int flags)
{
    for (int stretch = 100; stretch >= kNarrowestStretch; --stretch) {
        QFont condensed = font;
        condensed.setStretch(stretch);
        if (Fits(QFontMetrics(condensed), text, area, flags))
            return stretch;
    }
    // Too small a control for any width of the face (a line too low):
    // condensing would only spoil the text.
    return 100;
}

QFont ControlTextFit::Condensed(const QFont& font, const QString& text, const QRect& area, int flags)
{
    if (Fits(QFontMetrics(font), text, area, flags))
        return font;
    QFont condensed = font;
    condensed.setStretch(StretchToFit(font, text, area, flags));
    return condensed;
}

void ControlTextFit::Fit(QWidget& control)
{
    QString text;
    QRect area;
    int flags = 0;
    if (!TextArea(control, text, area, flags))
        return;
    // Measured from the inherited font (the controls of a template have no
    // font of their own), so a text that became shorter widens again.
    const QFont inherited = control.parentWidget() ? control.parentWidget()->font() : QApplication::font(&control);
    const int stretch = Condensed(inherited, text, area, flags).stretch();
    if (stretch == control.font().stretch())
        return;
    QFont own; // at most a stretch of its own; the rest is inherited
    if (stretch != inherited.stretch())
        own.setStretch(stretch);
    control.setFont(own);
}

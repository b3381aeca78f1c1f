/*
 * Sizes and paints a tool button whose caption stands on up to two lines below its icon. The size
 * hint searches for a width at which the caption fits, and captionRect() later gives the painter
 * that same inner width. The style draws just the button's background and frame; the icon, caption
 * and focus frame are painted on top here. Padding, icon side and text flags are shared by
 * measuring and painting, so both stay in step.
 */
#include "app/RibbonButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace korvel::app {

namespace {
constexpr int leastWidth = 84;
constexpr int iconSide = 40;
constexpr int padding = 4;
constexpr int captionLines = 2;
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The narrowest width from the usual one on at which the caption wraps onto
// two lines and its longest word fits ("Resimli Öğrenci Listesi" needs three
// lines at the usual width, "Dağıtımı-2" more than its width).
int widthForCaption(const QFontMetrics &metrics, const QString &caption)
{
    int width = leastWidth;
    const auto fits = [&](int w) {
        const QRect needs = metrics.boundingRect(QRect(0, 0, w - 2 * padding, 1000), textFlags, caption);
        return needs.height() <= captionLines * metrics.lineSpacing() && needs.width() <= w - 2 * padding;
    };
    // The search starts at 84, where the text has 84 - 8 = 76 pixels, and widens by 4 at a time.
    // It ends at 336 at the latest, even if the caption does not fit there.
    while (!fits(width) && width < 4 * leastWidth)
        width += 4;
    return width;
}
} // namespace

RibbonButton::RibbonButton(const QString &caption, const QIcon &icon, QWidget *parent)
    : QToolButton(parent)
{
    setText(caption);
    setToolTip(caption);
    setAccessibleName(caption);
    setIcon(icon);
    setIconSize(QSize(iconSide, iconSide));
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize RibbonButton::sizeHint() const
{
    return {widthForCaption(fontMetrics(), text()),
        padding * 3 + iconSide + captionLines * fontMetrics().lineSpacing() + 2};
}

QRect RibbonButton::captionRect() const
{
    const int iconBottom = padding + iconSide - 1;
    return {padding, iconBottom + padding, width() - 2 * padding, height() - iconBottom - 2 * padding};
}

QRect RibbonButton::captionNeeds() const
{
    const QRect room = captionRect();
    // The height of 1000 keeps the measurement from being limited by the room there is, so a
    // result larger than captionRect() shows that the caption does not fit.
    return fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)), textFlags, text());
}

void RibbonButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // With text and icon removed, the style cannot draw them a second time in its own arrangement.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect iconRect((width() - iconSide) / 2, padding, iconSide, iconSide);
    icon().paint(&painter, iconRect, Qt::AlignCenter, mode);

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionRect(), textFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace korvel::app

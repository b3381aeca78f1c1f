#include "app/RibbonButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace korvel::app {

namespace {
constexpr int buttonWidth = 96;
constexpr int iconSide = 40;
constexpr int padding = 4;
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
    return {buttonWidth, padding * 3 + iconSide + 2 * fontMetrics().lineSpacing() + 2};
}

void RibbonButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect iconRect((width() - iconSide) / 2, padding, iconSide, iconSide);
    icon().paint(&painter, iconRect, Qt::AlignCenter, mode);

    const QRect textRect(padding, iconRect.bottom() + padding, width() - 2 * padding,
                         height() - iconRect.bottom() - 2 * padding);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace korvel::app

/*
 * Asks a Yes/No question in one of two ways, chosen by measuring the text against the screen. Text
 * that fits goes to a plain message box; taller text is cut at its last blank line, the part
 * before it going into a scroll area and the rest staying fixed above the buttons. Either way only
 * "Evet" gives true; Escape or closing the box counts as No.
 */
#include "ui/ScrollingQuestion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::ui {

namespace {

constexpr int boxWidth = 620;
// About the width the plain box wraps its text at, or less.
constexpr int plainTextWidth = 420;
// The room the question, the buttons and the box's margins take.
constexpr int boxChrome = 160;

QRect availableArea(QWidget *parent)
{
    QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// The window manager's title bar and borders: as drawn around the parent's
// window where it is shown, else as much as common themes draw.
int frameHeight(QWidget *parent)
{
    QWidget *window = parent ? parent->window() : nullptr;
    const int drawn = window && window->isVisible() ? window->frameGeometry().height() - window->height() : 0;
    // With no visible parent, drawn is 0 and the result is 40.
    return std::max(drawn, 40);
}

// Plain text format keeps a "<" in the text from being read as markup. The label has no parent
// yet; the scroll area or layout it is put into takes it over.
QLabel *plainText(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

bool askPlainly(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(u"Evet"_s);
    box.button(QMessageBox::No)->setText(u"Hayır"_s);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool askScrolling(QWidget *parent, const QString &title, const QString &details, const QString &question)
{
    QDialog box(parent);
    box.setWindowTitle(title);
    auto *detailsLabel = plainText(details);
    detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailsLabel->setContentsMargins(6, 6, 6, 6);
    auto *scroll = new QScrollArea;
    scroll->setWidget(detailsLabel);
    // The label follows the width of the view and wraps there, which is why no horizontal bar is
    // needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(u"Ayrıntılar"_s);
    auto *questionLabel = plainText(question);

    auto *buttons = new QDialogButtonBox;
    QPushButton *yes = buttons->addButton(u"Evet"_s, QDialogButtonBox::YesRole);
    QPushButton *no = buttons->addButton(u"Hayır"_s, QDialogButtonBox::NoRole);
    // Buttons in a QDialog are auto-default, so "Evet" would become the default on getting the
    // focus; this keeps "Hayır" the default.
    yes->setAutoDefault(false);
    no->setDefault(true);
    QObject::connect(yes, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &box, &QDialog::reject);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(scroll, 1);
    layout->addWidget(questionLabel);
    layout->addWidget(buttons);

    const QRect area = availableArea(parent);
    const int frame = frameHeight(parent);
    const int width = std::min(boxWidth, area.width() - 16);
    // A wrapped label's height depends on its width, so the width is worked out first: with a 16
    // pixel scroll bar, 620 - 12 - 24 - 16 = 568. The 12 is the label's own margins set above.
    const int textWidth = width - 2 * 6 - 24 - box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted = detailsLabel->heightForWidth(textWidth) + boxChrome;
    const int height = std::min(wanted, area.height() - frame);
    box.resize(width, height);
    // The box stays whole on the screen, centred over its window where that
    // leaves it inside.
    const QPoint centre = parent ? parent->window()->frameGeometry().center() : area.center();
    // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 1023, a 620 wide box
    // starts at 404 at most. The size limits above keep each lower bound at or below its upper
    // one, as std::clamp requires.
    box.move(std::clamp(centre.x() - width / 2, area.left(), area.right() + 1 - width),
        std::clamp(centre.y() - (height + frame) / 2, area.top(), area.bottom() + 1 - height - frame));
    no->setFocus();
    return box.exec() == QDialog::Accepted;
}

} // namespace

bool askFittingTheScreen(QWidget *parent, const QString &title, const QString &text)
{
    const qsizetype split = text.lastIndexOf(u"\n\n"_s);
    const QRect area = availableArea(parent);
    const QFontMetrics metrics(parent ? parent->font() : QGuiApplication::font());
    const int textHeight
        = metrics.boundingRect(QRect(0, 0, plainTextWidth, area.height()), Qt::TextWordWrap, text).height();
    // Text without a blank line has no part to scroll and always gets the plain box. With 728
    // pixels available and a 40 pixel frame, text up to 528 high is asked plainly.
    if (split < 0 || textHeight + boxChrome + frameHeight(parent) <= area.height())
        return askPlainly(parent, title, text);
    return askScrolling(parent, title, text.left(split), text.mid(split + 2));
}

} // namespace korvel::ui

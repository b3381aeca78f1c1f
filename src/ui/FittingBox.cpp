/*
 * Shows a message or question in a box that stays inside the screen and gives back the index of
 * the button chosen. The text is measured first: if it fits together with the buttons and the
 * frame, the standard message box shows it, else a dialog is built whose upper part scrolls. Both
 * ways take the same content and number the buttons by their place in its list. Closing the box
 * without pressing a button gives the safe one.
 */
#include "ui/FittingBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
    // Even a shown window may have a thin frame or none, so 28 drawn pixels still count as 40.
    return std::max(drawn, 40);
}

QLabel *plainText(const QString &text)
{
    auto *label = new QLabel(text);
    // Angle brackets in a message are shown as they stand, not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QMessageBox::Icon messageIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QStyle::StandardPixmap stylePixmap(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case BoxIcon::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The plain box's buttons keep their standard kinds where they have one, so
// that the window manager and the style treat them as every other box's.
QAbstractButton *addPlainButton(QMessageBox &box, const QString &caption)
{
    if (caption.isEmpty())
        return box.addButton(QMessageBox::Ok);
    if (caption == u"Evet"_s || caption == u"Hayır"_s) {
        QAbstractButton *button = box.addButton(caption == u"Evet"_s ? QMessageBox::Yes : QMessageBox::No);
        button->setText(caption);
        return button;
    }
    return box.addButton(caption, QMessageBox::AcceptRole);
}

int showPlainly(QWidget *parent, const BoxContent &content, const QString &details)
{
    QMessageBox box(messageIcon(content.icon), content.title, content.text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> buttons;
    for (const QString &caption : content.buttons)
        buttons.append(addPlainButton(box, caption));
    QAbstractButton *safe = buttons.value(content.safeButton);
    if (auto *push = qobject_cast<QPushButton *>(safe))
        box.setDefaultButton(push);
    // Buttons that all have the accept role give Qt nothing to pick for Escape, so the button is
    // named here.
    box.setEscapeButton(safe);
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
    // Looked up by pointer, the index follows content.buttons even where the style lays the
    // buttons out in another order.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? content.safeButton : int(chosen);
}

int showScrolling(QWidget *parent, const BoxContent &content, const QString &details, const QString &question)
{
    QDialog box(parent);
    box.setWindowTitle(content.title);
    // Widgets made here without a parent get one when the layout takes them, so they go with the
    // box at the end of the function.
    auto *detailsLabel = plainText(details);
    detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailsLabel->setContentsMargins(6, 6, 6, 6);
    auto *scroll = new QScrollArea;
    scroll->setWidget(detailsLabel);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(u"Ayrıntılar"_s);

    auto *buttonBox = new QDialogButtonBox;
    QList<QPushButton *> buttons;
    for (int index = 0; index < content.buttons.size(); ++index) {
        const QString &caption = content.buttons[index];
        QPushButton *button = caption.isEmpty() ? buttonBox->addButton(QDialogButtonBox::Ok)
                                                : buttonBox->addButton(caption, QDialogButtonBox::ActionRole);
        // A rejected dialog returns 0, so the buttons count from one: the second ends the box with
        // 2, which comes back as index 1 below.
        QObject::connect(button, &QPushButton::clicked, &box, [&box, index] { box.done(index + 1); });
        buttons.append(button);
    }
    QPushButton *safe = buttons.value(content.safeButton);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(scroll, 1);
    if (!question.isEmpty()) {
        auto *questionRow = new QHBoxLayout;
        if (content.icon != BoxIcon::None) {
            auto *icon = new QLabel;
            const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
            icon->setPixmap(box.style()->standardIcon(stylePixmap(content.icon)).pixmap(size, size));
            icon->setAlignment(Qt::AlignTop);
            questionRow->addWidget(icon);
        }
        questionRow->addWidget(plainText(question), 1);
        layout->addLayout(questionRow);
    }
    layout->addWidget(buttonBox);

    const QRect area = availableArea(parent);
    const int frame = frameHeight(parent);
    const int width = std::min(boxWidth, area.width() - 16);
    // What the margins and a scroll bar leave for the text: a width of 620 with a 16-pixel scroll
    // bar gives 568.
    const int textWidth = width - 2 * 6 - 24 - box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int wanted = detailsLabel->heightForWidth(textWidth) + boxChrome;
    // resize() does not count the frame, so it is taken off here: on an area 1040 high with a
    // 40-pixel frame the box is at most 1000 high.
    const int height = std::min(wanted, area.height() - frame);
    box.resize(width, height);
    // The box stays whole on the screen, centred over its window where that
    // leaves it inside.
    const QPoint centre = parent ? parent->window()->frameGeometry().center() : area.center();
    // right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a box 620 wide
    // may start anywhere from 0 to 1300. The caps on the size above keep the lower bounds from
    // passing the upper ones, as clamp needs.
    box.move(std::clamp(centre.x() - width / 2, area.left(), area.right() + 1 - width),
        std::clamp(centre.y() - (height + frame) / 2, area.top(), area.bottom() + 1 - height - frame));
    if (safe) {
        safe->setDefault(true);
        // A focused push button in a dialog takes Enter itself, so the safe one needs the focus as
        // well as being the default.
        safe->setFocus();
    }
    // Escape and the window's close button reject: the safe answer.
    const int result = box.exec();
    return result > 0 ? result - 1 : content.safeButton;
}

} // namespace

int showFittingTheScreen(QWidget *parent, const BoxContent &box, const QString &details)
{
    const QRect area = availableArea(parent);
    const QFontMetrics metrics(parent ? parent->font() : QGuiApplication::font());
    const int textHeight
        = metrics.boundingRect(QRect(0, 0, plainTextWidth, area.height()), Qt::TextWordWrap, box.text).height();
    // On an area 1040 high with a 40-pixel frame, text up to 840 high goes to the plain box.
    if (textHeight + boxChrome + frameHeight(parent) <= area.height())
        return showPlainly(parent, box, details);
    // Too tall to fold anything away: the details scroll after the text.
    const QString text = details.isEmpty() ? box.text : box.text + u"\n\nAyrıntılar:\n"_s + details;
    // With details nothing is split off: the whole text scrolls with them, its last paragraph too,
    // and no icon is drawn.
    const qsizetype split = details.isEmpty() ? box.text.lastIndexOf(u"\n\n"_s) : -1;
    if (split < 0)
        return showScrolling(parent, box, text, QString());
    // The two line breaks are dropped: with a split at 100, characters 0 to 99 scroll and the
    // question starts at 102.
    return showScrolling(parent, box, box.text.left(split), box.text.mid(split + 2));
}

} // namespace korvel::ui

#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace korvel::ui {

namespace {

// At least what common window managers draw (openbox 1/20/1/5, xfwm4 about
// 4/24/4/4): a maximised main window shows only its title bar.
constexpr QMargins leastDecoration(4, 28, 4, 8);

const QString scrolledContentName = QStringLiteral("kaydirilabilir_icerik");

QMargins atLeast(const QMargins &a, const QMargins &b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
        std::max(a.bottom(), b.bottom())};
}

// Moves a span of `length` to lie inside [low, high] where it can.
int clampedStart(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

// A window whose controls need more than the screen has (1024 × 768) keeps
// them in a scroll area, so that every button can still be reached.
void scrollWhenTooLarge(QWidget &window, const QSize &room)
{
    QLayout *layout = window.layout();
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (!layout || (needed.width() <= room.width() && needed.height() <= room.height())
        || window.findChild<QScrollArea *>(scrolledContentName, Qt::FindDirectChildrenOnly))
        return;
    auto *content = new QWidget;
    // Takes the layout and the controls it holds over from the window.
    content->setLayout(layout);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(scrolledContentName);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    window.setMinimumSize(0, 0);
}

} // namespace

QRect placedFrame(QSize wanted, QSize minimum, const QRect &over, const QRect &available)
{
    QRect bounds = over.intersected(available);
    if (bounds.isEmpty())
        bounds = available;
    // Too low for the window's least height: grow upwards, into the ribbon.
    if (bounds.height() < minimum.height())
        bounds.setTop(std::max(available.top(), bounds.bottom() + 1 - minimum.height()));
    if (bounds.width() < minimum.width())
        bounds.setLeft(std::max(available.left(), bounds.right() + 1 - minimum.width()));

    const QSize size = wanted.boundedTo(bounds.size()).expandedTo(minimum);
    QRect frame(QPoint(), size);
    frame.moveCenter(bounds.center());
    frame.moveLeft(clampedStart(frame.left(), frame.width(), bounds.left(), bounds.right()));
    frame.moveTop(clampedStart(frame.top(), frame.height(), bounds.top(), bounds.bottom()));
    return frame;
}

Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags asked)
{
    Qt::WindowFlags hints = asked & ~Qt::WindowType_Mask;
    if (!hints)
        hints
            = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    return Qt::Tool | hints;
}

QMargins frameMargins(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

void placeWindow(QWidget &window, const QRect &over, const QMargins &knownFrame)
{
    const QMargins frame = atLeast(knownFrame, leastDecoration);
    QScreen *screen = QGuiApplication::screenAt(over.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    scrollWhenTooLarge(window, screen->availableGeometry().size() - decoration);
    const QSize wanted = (window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint()) + decoration;
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize()) + decoration;
    const QRect placed = placedFrame(wanted, minimum, over, screen->availableGeometry());
    window.resize(placed.size() - decoration);
    // A window's position is that of its frame.
    window.move(placed.topLeft());
}

} // namespace korvel::ui

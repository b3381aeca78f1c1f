/*
 * Checks that clicking a desk in the picture marks it as out of use in the store and that a second
 * click takes the mark away. Clicks are sent as a press and a release at the centre the picture
 * reports for a seat. The hall has to be chosen first, as the marks go to that hall.
 */
#include "WindowFixture.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"
#include "rooms/windows/DeskMarkPicture.h"
#include "rooms/windows/HallsWindow.h"

#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
namespace deskMarkPictureNames = korvel::rooms::deskMarkPictureNames;
namespace hallsNames = korvel::rooms::hallsNames;
using korvel::rooms::DeskMarkPicture;
using korvel::rooms::HallsWindow;

namespace {

// A press or release of the left button at a point of the widget, as Qt
// delivers it.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    // The left button causes both events, but on a release it is no longer among the buttons held
    // down.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, const QPoint &at)
{
    mouse(widget, QEvent::MouseButtonPress, at);
    mouse(widget, QEvent::MouseButtonRelease, at);
}

class DesksOutOfUseWindowTest : public korvel::testing::WindowFixture
{
};

TEST_F(DesksOutOfUseWindowTest, AClickOnADeskTurnsItOutOfUseAndBack)
{
    korvel::rooms::insertHall(db.store(), {1, u"Kütüphane"_s, {}, {}, 30, u"A"_s, 6});
    korvel::rooms::insertHall(db.store(), {2, u"Fizik Lab."_s, {}, {}, 20, u"B"_s, 5});
    HallsWindow window(services);
    window.show();
    choose(&window, hallsNames::outOfUseHall, u"Fizik Lab."_s);
    auto *picture = control<DeskMarkPicture>(&window, deskMarkPictureNames::picture);

    click(picture, picture->centreOf(7));
    click(picture, picture->centreOf(3));
    // Clicked as 7, then 3, but read back in ascending order; the description lists them the same
    // way. The other hall must stay without marks.
    EXPECT_EQ(korvel::rooms::desksOutOfUse(db.store(), u"Fizik Lab."_s), (QList<int>{3, 7}));
    EXPECT_EQ(korvel::rooms::desksOutOfUse(db.store(), u"Kütüphane"_s), QList<int>());
    EXPECT_EQ(picture->accessibleDescription(), u"Kullanılmıyor: 3, 7"_s);

    click(picture, picture->centreOf(7));
    EXPECT_EQ(korvel::rooms::desksOutOfUse(db.store(), u"Fizik Lab."_s), (QList<int>{3}));
    // Between the desks is no desk.
    click(picture, QPoint(2, 2));
    EXPECT_EQ(korvel::rooms::desksOutOfUse(db.store(), u"Fizik Lab."_s), (QList<int>{3}));
    // Marking takes effect without a question or a message.
    EXPECT_EQ(dialogs.messages(), QStringList());
}

} // namespace

/*
 * Saves one hall's door side, its keeping for arranged students and its note through the halls
 * window, then checks them in the store and on screen. Two halls are inserted before the window is
 * shown and only one is given needs, so switching between them shows that the values belong to a
 * single hall.
 */
#include "WindowFixture.h"
#include "rooms/HallNeeds.h"
#include "rooms/Halls.h"
#include "rooms/windows/HallNeedsPage.h"
#include "rooms/windows/HallsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace hallNeedsNames = korvel::rooms::hallNeedsNames;

namespace {

class HallNeedsWindowTest : public korvel::testing::WindowFixture
{
};

} // namespace

TEST_F(HallNeedsWindowTest, AHallsDoorSideAndItsKeepingForArrangedStudentsAreStoredAndShown)
{
    korvel::rooms::insertHall(db.store(), {1, u"Kütüphane"_s, {}, {}, 30, u"A"_s, 6});
    korvel::rooms::insertHall(db.store(), {2, u"Ek Süre Salonu"_s, {}, {}, 8, u"A"_s, 4});
    korvel::rooms::HallsWindow window(services);
    window.show();
    auto *hall = control<QComboBox>(&window, hallNeedsNames::hall);
    auto *door = control<QComboBox>(&window, hallNeedsNames::doorSide);
    auto *kept = control<QCheckBox>(&window, hallNeedsNames::forArranged);
    auto *note = control<QLineEdit>(&window, hallNeedsNames::note);
    ASSERT_EQ(hall->count(), 2);

    hall->setCurrentIndex(hall->findText(u"Ek Süre Salonu"_s));
    door->setCurrentIndex(door->findText(u"Ön Sağ"_s));
    kept->setChecked(true);
    // The note is stored without its outer spaces, as "ek süre".
    note->setText(u" ek süre "_s);
    control<QPushButton>(&window, hallNeedsNames::saveButton)->click();
    EXPECT_EQ(dialogs.messages(), QStringList{u"Salonun Özel Düzenleme Bilgileri Kaydedildi"_s});
    EXPECT_EQ(korvel::rooms::hallNeedsOf(db.store(), u"Ek Süre Salonu"_s),
        (korvel::rooms::HallNeeds{u"Ön Sağ"_s, true, u"ek süre"_s}));

    hall->setCurrentIndex(hall->findText(u"Kütüphane"_s));
    // A hall with nothing saved must reset the boxes, or the needs of the hall shown before would
    // seem to be its own.
    EXPECT_EQ(door->currentText(), u"Kaydedilmedi"_s);
    EXPECT_FALSE(kept->isChecked());
    EXPECT_EQ(note->text(), QString());
    hall->setCurrentIndex(hall->findText(u"Ek Süre Salonu"_s));
    EXPECT_EQ(door->currentText(), u"Ön Sağ"_s);
    EXPECT_TRUE(kept->isChecked());

    // Needs are looked up by hall name, so any left behind would pass to a later hall of the same
    // name.
    korvel::rooms::deleteHalls(db.store(), {u"Ek Süre Salonu"_s});
    EXPECT_EQ(korvel::rooms::hallNeedsOf(db.store(), u"Ek Süre Salonu"_s), korvel::rooms::HallNeeds());
}

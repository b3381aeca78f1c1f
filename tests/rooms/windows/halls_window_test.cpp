/*
 * Drives the halls window through its controls, found by object name, and checks what each action
 * leaves behind: rows in the database, the messages and questions the dialogs recorded, and the
 * texts the window shows afterwards. Halls that a test needs beforehand go straight into the store
 * before the window is built. Deletion runs as one parameterised test, so that both delete buttons
 * are tried with both answers.
 */
#include "WindowFixture.h"
#include "rooms/Halls.h"
#include "rooms/windows/HallsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace hallsNames = korvel::rooms::hallsNames;
using korvel::rooms::HallsWindow;

namespace {

class HallsWindowTest : public korvel::testing::WindowFixture
{
protected:
    // The stored halls as "number place", by number.
    QStringList storedHalls()
    {
        // Each hall becomes one string, so a failed comparison prints the number and the place
        // together.
        QStringList halls;
        for (const auto &hall : korvel::rooms::allHalls(db.store()))
            halls << QString::number(hall.number) + u' ' + hall.place;
        return halls;
    }

    QStringList listedPlaces(HallsWindow &window)
    {
        // Column 1 holds the place; column 0 holds the hall number.
        auto *list = control<QTreeWidget>(&window, hallsNames::hallList);
        QStringList places;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            places << list->topLevelItem(i)->text(1);
        return places;
    }

    // Writes to the store without going through the window, so no message is recorded. Everything
    // but place and number is fixed: tests that use this tell halls apart by those two values
    // alone.
    void addHall(const QString &place, qint64 number)
    {
        korvel::rooms::insertHall(db.store(), {number, place, u"Zemin Kat"_s, u"Ana Bina"_s, 30, u"A"_s, 6});
    }

    // Looks the control up as QAbstractButton, the base that push buttons and radio buttons share,
    // so the same helper serves the type choice and the commands. Qt ignores click() on a disabled
    // button, and the checks after it then fail.
    void click(HallsWindow &window, const QString &name) { control<QAbstractButton>(&window, name)->click(); }
};

TEST_F(HallsWindowTest, StartsWithTheDefaultHall)
{
    HallsWindow window(services);
    window.show();
    EXPECT_EQ(control<QSpinBox>(&window, hallsNames::capacity)->value(), 30);
    EXPECT_EQ(control<QSpinBox>(&window, hallsNames::desksPerRow)->value(), 6);
    EXPECT_TRUE(control<QRadioButton>(&window, hallsNames::typeA)->isChecked());
    // the chosen item, not only the shown text: the drop-down opens on it
    for (const auto &[name, item] : {std::pair{hallsNames::place, u"Kütüphane"_s},
             std::pair{hallsNames::floor, u"Zemin Kat"_s}, std::pair{hallsNames::building, u"Ana Bina"_s}}) {
        const auto *list = control<QComboBox>(&window, name);
        // With nothing chosen currentIndex() is -1 and itemText(-1) is empty, so this fails even
        // if the box shows the right text.
        EXPECT_EQ(list->itemText(list->currentIndex()), item) << name.toStdString();
        EXPECT_EQ(list->currentText(), item) << name.toStdString();
    }
}

TEST_F(HallsWindowTest, StoresTheHallAsShownInTheControls)
{
    HallsWindow window(services);
    window.show();
    // Place, floor, capacity, desks and type are all moved off their defaults, so a default stored
    // by mistake would show. The building is left alone and must arrive as the preset "Ana Bina".
    control<QComboBox>(&window, hallsNames::place)->setCurrentText(u"Konferans Salonu"_s);
    control<QComboBox>(&window, hallsNames::floor)->setCurrentText(u"2. Kat"_s);
    control<QSpinBox>(&window, hallsNames::capacity)->setValue(23);
    control<QSpinBox>(&window, hallsNames::desksPerRow)->setValue(5);
    click(window, hallsNames::typeB);
    click(window, hallsNames::saveButton);

    const auto rows = db.store().query(u"select * from salon"_s);
    // Stops the test here unless exactly one row was stored, since the checks below read that row.
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.number(u"salon_no"_s), 1);
    EXPECT_EQ(rows.text(hallsNames::place), u"Konferans Salonu"_s);
    EXPECT_EQ(rows.text(hallsNames::floor), u"2. Kat"_s);
    EXPECT_EQ(rows.text(hallsNames::building), u"Ana Bina"_s);
    EXPECT_EQ(rows.number(u"kapasitesi"_s), 23);
    EXPECT_EQ(rows.text(u"tipi"_s), u"B"_s);
    EXPECT_EQ(rows.number(u"ilk_sira_sayisi"_s), 5);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Salon Kayıt Edildi"_s});
    // The window has moved on to the next free number: hall 1 is stored, so the field offers 2.
    EXPECT_EQ(control<QLineEdit>(&window, hallsNames::hallNumber)->text(), u"2"_s);
    auto *list = control<QTreeWidget>(&window, hallsNames::hallList);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = list->topLevelItem(0);
    // The inner parentheses keep the commas of the braced lists from being taken as separate macro
    // arguments.
    EXPECT_EQ((QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}),
        (QStringList{u"1"_s, u"Konferans Salonu"_s, u"23"_s, u"2. Kat"_s}));
}

TEST_F(HallsWindowTest, RefusesAPlaceThatAlreadyHasAHall)
{
    addHall(u"Fizik Lab."_s, 1);
    HallsWindow window(services);
    window.show();
    control<QComboBox>(&window, hallsNames::place)->setCurrentText(u"Fizik Lab."_s);
    click(window, hallsNames::saveButton);
    // The whole message list is compared, so a "saved" message after the refusal would fail too.
    // The stored halls must also be as they were.
    EXPECT_EQ(dialogs.messages(), QStringList{u"Bu Salon Yeri Daha Önce Kayıt Edilmiş!"_s});
    EXPECT_EQ(storedHalls(), QStringList{u"1 Fizik Lab."_s});
}

TEST_F(HallsWindowTest, NumbersTheNextHallPastTheLargestStoredNumber)
{
    // The numbers 1 and 5 leave a gap. The next number is 5 + 1 = 6; neither the count plus one
    // nor the first unused number, 2, would pass.
    addHall(u"Kütüphane"_s, 1);
    addHall(u"Kimya Lab."_s, 5);
    HallsWindow window(services);
    window.show();
    // two halls stored: counting them would give 3
    EXPECT_EQ(control<QLineEdit>(&window, hallsNames::hallNumber)->text(), u"6"_s);
}

TEST_F(HallsWindowTest, AutomaticSaveSkipsPlacesWithAHallAndNumbersTheRestInTurn)
{
    // Two students share class 9/B, which must be offered once. The nine places are seven fixed
    // rooms plus the classes 9/B and 10/A.
    db.addStudent(u"9/B"_s, 1);
    db.addStudent(u"10/A"_s, 2);
    db.addStudent(u"9/B"_s, 3);
    // One fixed room and one class already have a hall, so skipping is tried on both kinds of
    // place.
    addHall(u"Kimya Lab."_s, 1);
    addHall(u"10/A"_s, 2);
    HallsWindow window(services);
    window.show();
    auto *places = control<QComboBox>(&window, hallsNames::place);
    ASSERT_EQ(places->count(), 9);
    EXPECT_EQ(places->currentText(), u"Kütüphane"_s);
    click(window, hallsNames::saveEveryPlaceButton);

    // Nine places less the two that are taken leave seven new halls. Numbering goes on from the
    // largest stored number, 2, so they get 3 to 9 without gaps for the skipped places.
    EXPECT_EQ(storedHalls(),
        (QStringList{u"1 Kimya Lab."_s, u"2 10/A"_s, u"3 Kütüphane"_s, u"4 Fizik Lab."_s, u"5 Biyoloji Lab."_s,
            u"6 Bilgisayar Lab."_s, u"7 Çalışma Odası"_s, u"8 Matematik Odası"_s, u"9 9/B"_s}));
    EXPECT_EQ(dialogs.messages(), QStringList{u"Bütün Salon Yerleri Kayıt Edildi"_s});
    // Saving moves the chosen place from "Kütüphane" to "10/A", and the number field to 9 + 1 =
    // 10.
    EXPECT_EQ(places->currentText(), u"10/A"_s);
    EXPECT_EQ(control<QLineEdit>(&window, hallsNames::hallNumber)->text(), u"10"_s);
    EXPECT_EQ(listedPlaces(window).size(), 9);

    // A second run finds no place without a hall: it adds no row, yet still reports completion.
    click(window, hallsNames::saveEveryPlaceButton);
    EXPECT_EQ(db.count(u"salon"_s), 9) << "every place has a hall now";
    EXPECT_EQ(dialogs.lastMessage(), u"Bütün Salon Yerleri Kayıt Edildi"_s);
}

// One answer to one delete button, with the halls that must remain, written as storedHalls() gives
// them.
struct DeletionCase
{
    const char *why;
    const char *button;
    bool yes;
    QStringList left;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeletionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeletionCase &c, std::ostream *os)
{
    *os << c.why;
}

// Adds GetParam() to the window fixture, so each case starts from the same set-up as the other
// tests.
class HallDeletion : public HallsWindowTest, public ::testing::WithParamInterface<DeletionCase>
{
};

TEST_P(HallDeletion, AsksFirst)
{
    const DeletionCase &c = GetParam();
    addHall(u"Kütüphane"_s, 1);
    addHall(u"9/A"_s, 2);
    addHall(u"9/B"_s, 3);
    HallsWindow window(services);
    window.show();
    auto *list = control<QTreeWidget>(&window, hallsNames::hallList);
    // Rows 0 and 2 are halls 1 and 3. Leaving the middle one unselected shows whether deletion
    // follows the selection or takes a whole range.
    list->topLevelItem(0)->setSelected(true);
    list->topLevelItem(2)->setSelected(true);
    // The answer has to be in place before the click, because the question comes up while the
    // click is handled.
    dialogs.answerQuestion(c.yes);
    click(window, QString::fromLatin1(c.button));

    // Yes shows the question alone; No shows the question and then the cancel message, which makes
    // two. The assertion also guards first() below against an empty list.
    ASSERT_EQ(dialogs.shown().size(), c.yes ? 1 : 2);
    EXPECT_EQ(dialogs.shown().first().title, u"Salonlar"_s);
    EXPECT_EQ(dialogs.messages(), c.yes ? QStringList() : QStringList{u"İşlem İptal Edildi."_s});
    EXPECT_EQ(storedHalls(), c.left);
    EXPECT_EQ(listedPlaces(window).size(), c.left.size());
    // A confirmed deletion records exactly one backup operation; a cancelled one records none.
    EXPECT_EQ(backupOperations(), c.yes ? QStringList{u"Salon silme"_s} : QStringList());
}

// Two halls are selected in every case, so the "salon_hepsini_ekle" rows also show that this
// button disregards the selection.
const DeletionCase deletions[] = {
    {"Yes deletes the two selected rows only", "salon_ekle", true, {u"2 9/A"_s}},
    {"No deletes nothing", "salon_ekle", false, {u"1 Kütüphane"_s, u"2 9/A"_s, u"3 9/B"_s}},
    {"Yes deletes every hall, selected or not", "salon_hepsini_ekle", true, {}},
    {"No deletes nothing", "salon_hepsini_ekle", false, {u"1 Kütüphane"_s, u"2 9/A"_s, u"3 9/B"_s}},
};

// Test names must be unique and made of letters, digits and underscores. The texts in why contain
// spaces and one occurs twice, so the name joins button and answer, as in "salon_ekleYes".
std::string deletionName(const ::testing::TestParamInfo<DeletionCase> &info)
{
    return std::string(info.param.button) + (info.param.yes ? "Yes" : "No");
}

INSTANTIATE_TEST_SUITE_P(Halls, HallDeletion, ::testing::ValuesIn(deletions), deletionName);

TEST_F(HallsWindowTest, DeletionQuestionsNameWhatIsDeleted)
{
    HallsWindow window(services);
    window.show();
    // No hall is stored or selected here: both buttons ask their question all the same.
    click(window, hallsNames::deleteChosenButton);
    click(window, hallsNames::deleteAllButton);
    EXPECT_EQ(dialogs.questions(),
        (QStringList{
            u"Salon Silme İşlemine Devam Edilsin mi?"_s, u"Bütün Salonları Silmek İstediğinize Emin misiniz?"_s}));
}

TEST_F(HallsWindowTest, InputsAreLabelledAndTabbedInLayoutOrder)
{
    HallsWindow window(services);
    window.show();
    const QList<QPair<QString, QString>> labels = {{hallsNames::place, u"Salon Yeri"_s},
        {hallsNames::floor, u"Salon Katı"_s}, {hallsNames::building, u"Bina"_s},
        {hallsNames::capacity, u"Kapasitesi"_s}, {hallsNames::desksPerRow, u"İlk sıra sayısı"_s}};
    for (const auto &[name, text] : labels) {
        const QWidget *input = control<QWidget>(&window, name);
        const auto found = window.findChildren<QLabel *>();
        // The label must be tied to its input as buddy, not merely carry the right text, since Qt
        // uses the buddy to move focus from a label's shortcut.
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const QLabel *l) {
            return l->buddy() == input && l->text() == text;
        })) << name.toStdString();
    }

    const QStringList order = {hallsNames::place, hallsNames::floor, hallsNames::building, hallsNames::capacity,
        hallsNames::desksPerRow, hallsNames::typeA, hallsNames::typeB, hallsNames::saveButton,
        hallsNames::saveEveryPlaceButton, hallsNames::deskArea, hallsNames::hallList, hallsNames::deleteChosenButton,
        hallsNames::deleteAllButton, hallsNames::closeButton};
    QStringList tabbed;
    QWidget *w = control<QWidget>(&window, order.first());
    // The focus chain is a ring that also passes through unnamed and inner widgets, so only the
    // listed names are collected, each at its first visit. The limit of 200 steps ends the loop
    // when a name is never met.
    for (int step = 0; step < 200 && tabbed.size() < order.size(); ++step, w = w->nextInFocusChain()) {
        if (order.contains(w->objectName()) && !tabbed.contains(w->objectName()))
            tabbed << w->objectName();
    }
    EXPECT_EQ(tabbed, order);

    click(window, hallsNames::closeButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace

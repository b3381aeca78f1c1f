/*
 * Drives ControlListsWindow through its own combos and buttons and checks what reaches the
 * recording preview, the recording printers and the database. The tests build the window from the
 * fixture's services, show it and, where they print, choose a distribution and then a hall. With
 * one hall chosen the two print buttons open a preview; with "Hepsi" they send one job per hall to
 * the printer instead. Paper and invigilators are changed on a window that has already printed, so
 * state carried from one print to the next is covered too.
 */
#include "FixedInvigilators.h"
#include "ListWindowFixture.h"
#include "prints/windows/ControlListsWindow.h"

#include <QLineEdit>
#include <QMap>

using namespace Qt::StringLiterals;
namespace controlListsNames = korvel::prints::controlListsNames;
namespace headerControlsNames = korvel::prints::headerControlsNames;
using korvel::prints::ControlListsWindow;

namespace {

class ControlListsWindowTest : public korvel::testing::ListWindowFixture
{
};

TEST_F(ControlListsWindowTest, ShowingFillsTheLists)
{
    ControlListsWindow window(services);
    window.show();
    // A second show must refill the combos, not append to them: otherwise paper would read A4, A5,
    // A4, A5 and the exact comparisons below would fail.
    window.hide();
    window.show();
    EXPECT_EQ(items(&window, headerControlsNames::schoolYear), QStringList({u"2026 - 2027"_s}));
    EXPECT_EQ(items(&window, headerControlsNames::exam).first(), u"I.  YAZILI"_s);
    EXPECT_EQ(items(&window, controlListsNames::paper), QStringList({u"A4"_s, u"A5"_s}));
    EXPECT_EQ(items(&window, controlListsNames::distribution).size(), 2);
    choose(&window, controlListsNames::distribution, u"Ortak Sınav"_s);
    QStringList halls = items(&window, controlListsNames::hall);
    EXPECT_EQ(halls.takeFirst(), u"Hepsi"_s);
    // Sorting leaves the halls' own order open; what is fixed is that "Hepsi" comes first, which
    // is why it is taken off before the sort.
    halls.sort();
    EXPECT_EQ(halls, QStringList({u"Kimya Lab."_s, u"Salon 1"_s, u"Salon 2"_s}));
    EXPECT_EQ(control<QComboBox>(&window, controlListsNames::hall)->currentIndex(), -1);
}

TEST_F(ControlListsWindowTest, TemplateListOnTheChosenPaper)
{
    ControlListsWindow window(services);
    window.show();
    choose(&window, controlListsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, controlListsNames::hall, u"Salon 1"_s);
    choose(&window, headerControlsNames::exam, u"II. YAZILI"_s);
    click(&window, controlListsNames::printButton);
    click(&window, controlListsNames::printButton);
    ASSERT_EQ(preview.shownCount(), 2);
    ASSERT_EQ(preview.last().pageCount(), 1) << "the earlier preview's sheet is not repeated";
    const auto &page = preview.last().pages.first();
    EXPECT_EQ(page.setup.paper, korvel::report::Paper::A4);
    EXPECT_NE(page.findText(u"II. YAZILI KONTROL LİSTESİ "_s), nullptr);
    EXPECT_NE(page.findText(u"Öğrenci 9/B 15"_s), nullptr);

    choose(&window, controlListsNames::paper, u"A5"_s);
    click(&window, controlListsNames::printButton);
    EXPECT_EQ(preview.last().pages.first().setup.paper, korvel::report::Paper::A5);
    click(&window, controlListsNames::countedListButton);
    EXPECT_EQ(preview.last().pages.first().setup.paper, korvel::report::Paper::A4) << "the counted list is A4";
}

TEST_F(ControlListsWindowTest, TheListShowsTheHallsInvigilatorsWhereTheApplicationGivesThem)
{
    ControlListsWindow window(services);
    window.show();
    choose(&window, controlListsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, controlListsNames::hall, u"Salon 1"_s);
    click(&window, controlListsNames::printButton);
    EXPECT_NE(preview.last().pages.first().findText(u"Gözetmen: "_s), nullptr) << "without a source, as before";

    korvel::testing::FixedInvigilators invigilators;
    invigilators.names.insert(u"Ortak Sınav|Salon 1"_s, u"Ayşe Kara, Veli Ak"_s);
    // Set after a print, so the source has to be consulted at print time. The local object is
    // destroyed before the window, whose destructor must therefore not reach through the pointer.
    window.setHallInvigilators(&invigilators);
    click(&window, controlListsNames::printButton);
    EXPECT_NE(preview.last().pages.first().findText(u"Gözetmen: Ayşe Kara, Veli Ak"_s), nullptr);
}

TEST_F(ControlListsWindowTest, CountedListPreview)
{
    ControlListsWindow window(services);
    window.show();
    choose(&window, controlListsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, controlListsNames::hall, u"Salon 1"_s);
    click(&window, controlListsNames::countedListButton);
    ASSERT_EQ(preview.shownCount(), 1);
    const auto &page = preview.last().pages.first();
    EXPECT_NE(page.findText(u"9/A:12"_s), nullptr);
    // 12 from 9/A and 3 from 9/B make the 15 of this total.
    EXPECT_NE(page.findText(u"9. Sınıf : 15"_s), nullptr);
    EXPECT_EQ(page.findText(u"15"_s)->box.top(), 105 + 20 * 15);
}

TEST_F(ControlListsWindowTest, HepsiPrintsEveryHallOfBothKinds)
{
    ControlListsWindow window(services);
    window.show();
    choose(&window, controlListsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, controlListsNames::hall, u"Hepsi"_s);
    click(&window, controlListsNames::printButton);
    EXPECT_EQ(printers.jobs().size(), 3);
    // Chosen anew so the second run covers all halls, whatever entry the first run left in the
    // combo.
    choose(&window, controlListsNames::hall, u"Hepsi"_s);
    click(&window, controlListsNames::countedListButton);
    ASSERT_EQ(printers.jobs().size(), 6);
    // Jobs add up over both runs: 0 to 2 are the plain lists, 3 to 5 the counted ones.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(jobTitles()[i].startsWith(u"Kontrol Listesi - "_s));
        EXPECT_TRUE(jobTitles()[i + 3].startsWith(u"Öğrenci Sayılı Kontrol Listesi - "_s));
    }
    EXPECT_EQ(preview.shownCount(), 0);

    // the scratch table is left holding the last hall's counts, as after any list
    const QMap<QString, QStringList> counts
        = {{u"Salon 2"_s, {u"10/A 27"_s}}, {u"Salon 1"_s, {u"9/A 12"_s, u"9/B 3"_s}}, {u"Kimya Lab."_s, {u"9/B 5"_s}}};
    // The expected rows follow the combo's last hall, because hall order is not fixed here: with
    // "Salon 1" last they are 9/A 12 and 9/B 3, with "Kimya Lab." last just 9/B 5.
    const auto rows = db.store().query(u"select sinif_adi || ' ' || sinif_sayisi from snf_siralama"_s);
    EXPECT_EQ(rows.firstColumn(), counts.value(items(&window, controlListsNames::hall).last()));
}

} // namespace

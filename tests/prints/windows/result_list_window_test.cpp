/*
 * Prints the result list of a chosen class into a preview that records what it is shown, then
 * searches the pages for text. The fixture stores a school and one student in each of three
 * classes before a window exists, so the header and class boxes have something to load. Finding
 * one class's student and missing another's shows which class was printed.
 */
#include "WindowFixture.h"
#include "prints/windows/ResultListWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace resultListNames = korvel::prints::resultListNames;
using korvel::prints::ResultListWindow;

namespace {

class ResultListWindowTest : public korvel::testing::WindowFixture
{
protected:
    ResultListWindowTest()
    {
        db.store().exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {u"ATATÜRK LİSESİ"_s});
        // Added out of order on purpose: the window must list 9/A first, while sorting by text
        // would put 10/A there.
        db.addStudent(u"10/A"_s, 12, u"AYŞE"_s, u"KAYA"_s);
        db.addStudent(u"9/A"_s, 5, u"CAN"_s, u"EREN"_s);
        db.addStudent(u"11/C"_s, 30, u"ALİ"_s, u"YILMAZ"_s);
    }

    void print(ResultListWindow &window) { control<QAbstractButton>(&window, resultListNames::printButton)->click(); }

    // Looks only at the last preview shown, so a test asserts shownCount first.
    bool shows(const QString &text) const
    {
        for (const auto &page : preview.last().pages) {
            if (page.findText(text))
                return true;
        }
        return false;
    }
};

TEST_F(ResultListWindowTest, PrintsTheChosenClassWithWhatTheHeaderHolds)
{
    ResultListWindow window(services);
    window.show();
    auto *classes = control<QComboBox>(&window, resultListNames::className);
    ASSERT_EQ(classes->count(), 3);
    EXPECT_EQ(classes->itemText(0), u"9/A"_s);
    EXPECT_EQ(control<QComboBox>(&window, headerControlsNames::schoolYear)->currentText(), u"2026 - 2027"_s);
    EXPECT_EQ(control<QLineEdit>(&window, headerControlsNames::schoolName)->text(), u"ATATÜRK LİSESİ"_s);

    choose(&window, resultListNames::className, u"11/C"_s);
    choose(&window, headerControlsNames::term, u"II. DÖNEM"_s);
    // The year box is editable, so a year typed by hand must reach the heading as well as a listed
    // one.
    control<QComboBox>(&window, headerControlsNames::schoolYear)->setEditText(u"2030 - 2031"_s);
    control<QLineEdit>(&window, headerControlsNames::schoolName)->setText(u"CUMHURİYET ANADOLU LİSESİ"_s);
    print(window);
    ASSERT_EQ(preview.shownCount(), 1);
    EXPECT_TRUE(shows(u"ALİ YILMAZ"_s));
    EXPECT_FALSE(shows(u"CAN EREN"_s));
    EXPECT_TRUE(shows(u"2030 - 2031 EĞİTİM ÖĞRETİM YILI"_s));
    EXPECT_TRUE(shows(u"CUMHURİYET ANADOLU LİSESİ"_s));
    EXPECT_TRUE(shows(u"II. DÖNEM 11/C SINIFI SINAV SONUÇ LİSTESİ"_s));
}

TEST_F(ResultListWindowTest, APreviewHoldsOnlyItsOwnList)
{
    ResultListWindow window(services);
    window.show();
    choose(&window, resultListNames::className, u"9/A"_s);
    print(window);
    choose(&window, resultListNames::className, u"10/A"_s);
    print(window);
    ASSERT_EQ(preview.shownCount(), 2);
    // One page after two prints: pages of the first list left in the report would raise the count.
    EXPECT_EQ(preview.last().pageCount(), 1);
    EXPECT_TRUE(shows(u"AYŞE KAYA"_s));
    EXPECT_FALSE(shows(u"CAN EREN"_s));
}

TEST_F(ResultListWindowTest, AMissingTemplateIsNamedAndNothingIsShown)
{
    QTemporaryDir empty;
    // Changed before the window is created; an empty folder holds no templates, so printing has to
    // end in an error.
    services.programFolder = empty.path();
    ResultListWindow window(services);
    window.show();
    print(window);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(u"9sinif_sonuc_listesi.fr3"_s)) << dialogs.errors()[0].toStdString();
    EXPECT_EQ(preview.shownCount(), 0);
}

} // namespace

/*
 * Drives the window that prints exam paper headers for a class, using scripted dialogs and a
 * preview that records what it is shown. The fixture seats students of two classes in two
 * distributions. Each test then opens a window, picks a class before a distribution, presses the
 * print button and looks at the recorded pages or messages. Covered are the filled lists, one
 * sheet per student, the page options, the logo, and the cases in which nothing may be printed.
 */
#include "ListWindowFixture.h"
#include "exampapers/windows/ExamHeaderWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace examHeaderNames = korvel::exampapers::examHeaderNames;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace paperOptionNames = korvel::exampapers::paperOptionNames;
using korvel::exampapers::ExamHeaderWindow;

namespace {

// The data is laid out so that wrong selections show. Seat 5 is entered before seat 1, so the
// sheets cannot pass in order of entry. Student 404 sits in Salon 2 but belongs to 10/B, and
// student 101 has a second seat in another distribution; either would add a fourth sheet to the
// three expected for 9/A.
class ExamHeaderWindowTest : public korvel::testing::WindowFixture
{
protected:
    ExamHeaderWindowTest()
    {
        db.addStudent(u"9/A"_s, 303);
        db.addStudent(u"10/B"_s, 404);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 303, u"CAN EREN"_s, 5);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"ALİ VELİ"_s, 1);
        tablo.seat(u"Salon 2"_s, u"9/A"_s, 202, u"AYŞE KAYA"_s, 2);
        tablo.seat(u"Salon 2"_s, u"10/B"_s, 404, u"BAŞKA SINIF"_s, 3);
        korvel::testing::Placements other{db.store(), u"Deneme Sınavı"_s};
        other.seat(u"Salon 9"_s, u"9/A"_s, 101, u"ALİ VELİ"_s, 9);
    }

    void click(QWidget *window, const QString &name) { control<QAbstractButton>(window, name)->click(); }

    QStringList items(QWidget *window, const QString &list)
    {
        QStringList out;
        auto *box = control<QComboBox>(window, list);
        for (int i = 0; i < box->count(); ++i)
            out.append(box->itemText(i));
        return out;
    }

    // A missing field gives "<yok>", so a failed comparison shows whether the field was absent or
    // just empty. It also avoids calling first() on an empty list.
    static QString textOf(const korvel::report::PreparedPage &page, const QString &name)
    {
        const auto found = page.named(name);
        return found.isEmpty() ? u"<yok>"_s : found.first()->text;
    }

    // Built before the constructor body, which already seats students through it, and after the
    // base class that owns the store.
    korvel::testing::Placements tablo{db.store()};
};

} // namespace

TEST_F(ExamHeaderWindowTest, ShowingFillsTheListsAndTheLessons)
{
    ExamHeaderWindow window(services);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Yazılı Kağıdı Başlığı Yazdır"_s);
    EXPECT_EQ(items(&window, examHeaderNames::classList), QStringList({u"9/A"_s, u"10/B"_s}));
    EXPECT_EQ(items(&window, headerControlsNames::schoolYear), QStringList({u"2026 - 2027"_s}));
    const QStringList lessons = items(&window, examHeaderNames::lesson);
    ASSERT_EQ(lessons.size(), 20);
    EXPECT_EQ(lessons.first(), u"MATEMATİK"_s);
    EXPECT_EQ(lessons[15], u"ÇAĞDAŞ TÜRK VE DÜNYA TARİHİ İNKILAP"_s);
    EXPECT_EQ(lessons.last(), u"TRAFİK"_s);
    EXPECT_EQ(control<QComboBox>(&window, examHeaderNames::lesson)->currentText(), u"MATEMATİK"_s);
    EXPECT_EQ(items(&window, paperOptionNames::logoAlignment), QStringList({u"Solda"_s}));
    EXPECT_TRUE(control<QCheckBox>(&window, headerControlsNames::showTitle)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(&window, headerControlsNames::showExamDate)->isChecked());

    choose(&window, examHeaderNames::classList, u"9/A"_s);
    QStringList distributions = items(&window, examHeaderNames::distribution);
    // Sorted because the test fixes only which distributions are offered, not their order.
    distributions.sort();
    EXPECT_EQ(distributions, QStringList({u"Deneme Sınavı"_s, u"Ortak Sınav"_s}));
}

TEST_F(ExamHeaderWindowTest, PrintsOneSheetPerStudentIntoThePreviewEveryTimeOnlyItsOwn)
{
    ExamHeaderWindow window(services);
    window.show();
    choose(&window, examHeaderNames::classList, u"9/A"_s);
    choose(&window, examHeaderNames::distribution, u"Ortak Sınav"_s);
    // The lesson box accepts free text: ROBOTİK is typed in and must reach the heading as "ROBOTİK
    // DERSİ I. DÖNEM".
    control<QComboBox>(&window, examHeaderNames::lesson)->setEditText(u"ROBOTİK"_s);
    click(&window, examHeaderNames::printButton);
    // The second press is the point of the test: if sheets piled up between prints, the last
    // preview would hold six pages and not three.
    click(&window, examHeaderNames::printButton);
    ASSERT_EQ(preview.shownCount(), 2);
    EXPECT_EQ(preview.lastTitle(), u"Yazılı Kağıdı Başlığı Yazdır"_s);
    const auto &pages = preview.last().pages;
    ASSERT_EQ(pages.size(), 3) << "the first print's sheets are not repeated";
    EXPECT_EQ(textOf(pages[0], u"ogr_adi"_s), u" ALİ VELİ"_s);
    EXPECT_EQ(textOf(pages[1], u"ogr_adi"_s), u" AYŞE KAYA"_s);
    // The third sheet is CAN EREN's, so it must carry the hall and seat given in the fixture,
    // Salon 1 and 5.
    EXPECT_EQ(textOf(pages[2], u"salon"_s), u" Salon : Salon 1"_s);
    EXPECT_EQ(textOf(pages[2], u"yer_no"_s), u"Yer No : 5"_s);
    EXPECT_EQ(textOf(pages[0], u"baslik2"_s), u"ROBOTİK DERSİ I. DÖNEM"_s);
    // The exam date box starts unticked, so the field must be absent from the page altogether. It
    // is ticked further down for the third print.
    EXPECT_TRUE(pages[0].named(u"tarih"_s).isEmpty());
    EXPECT_EQ(pages[0].setup.orientation, korvel::report::Orientation::Portrait);

    choose(&window, paperOptionNames::orientation, u"Yatay"_s);
    choose(&window, paperOptionNames::headerSide, u"Sağ"_s);
    control<QCheckBox>(&window, headerControlsNames::showExamDate)->setChecked(true);
    click(&window, examHeaderNames::printButton);
    // Fetched again after the third print, as the pages read above belong to the earlier one.
    const auto &landscape = preview.last().pages;
    ASSERT_EQ(landscape.size(), 3);
    EXPECT_EQ(landscape[0].setup.orientation, korvel::report::Orientation::Landscape);
    EXPECT_GT(landscape[0].named(u"baslik"_s).first()->box.left(), 500) << "the header is on the right half";
    EXPECT_FALSE(textOf(landscape[0], u"tarih"_s).isEmpty());
}

TEST_F(ExamHeaderWindowTest, ChosenLogoGoesIntoEverySheet)
{
    QTemporaryDir dir;
    const QString logoFile = dir.filePath(u"logo.png"_s);
    QImage logo(20, 20, QImage::Format_RGB32);
    // One plain colour makes a single pixel enough to recognise the logo, and PNG keeps that
    // colour without loss.
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(logoFile));
    // The answer has to be waiting before the button is clicked, because the click is what opens
    // the file chooser.
    dialogs.answerChooser(logoFile);

    ExamHeaderWindow window(services);
    window.show();
    click(&window, paperOptionNames::chooseLogoButton);
    EXPECT_EQ(control<QLineEdit>(&window, paperOptionNames::logoPath)->text(), logoFile);
    choose(&window, examHeaderNames::classList, u"9/A"_s);
    choose(&window, examHeaderNames::distribution, u"Ortak Sınav"_s);
    click(&window, examHeaderNames::printButton);
    ASSERT_EQ(preview.last().pageCount(), 3);
    for (const auto &page : preview.last().pages)
        EXPECT_EQ(page.named(u"Picture1"_s).first()->picture.pixel(5, 5), logo.pixel(5, 5));
}

TEST_F(ExamHeaderWindowTest, NothingChosenOrMissingTemplateIsSaid)
{
    ExamHeaderWindow window(services);
    window.show();
    // With no class or distribution chosen, the press must end in one message and no preview.
    click(&window, examHeaderNames::printButton);
    EXPECT_EQ(preview.shownCount(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1);

    QTemporaryDir empty;
    // The folder is switched while the window is already open, so the template has to be looked up
    // through the services at print time. The new folder is empty, and the error must name the
    // file that was not found.
    services.programFolder = empty.path();
    choose(&window, examHeaderNames::classList, u"9/A"_s);
    choose(&window, examHeaderNames::distribution, u"Ortak Sınav"_s);
    click(&window, examHeaderNames::printButton);
    // Exactly one error also shows that the earlier message about the missing choice was not
    // counted as an error.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"yazili_kagidi.fr3"_s)) << dialogs.errors().first().toStdString();
    EXPECT_EQ(preview.shownCount(), 0);
}

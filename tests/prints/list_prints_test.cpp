/*
 * Prints the door, exam-place and control lists for a few students and checks what reaches the
 * first page: names, numbers, level totals, headings, paper and logo. The fixture's constructor
 * stores three students, each test reads rows back from the store and passes them to a builder
 * with a header and a logo, and prepared() lays the report out and returns its first page. A last
 * test, outside the fixture, gives the door list an empty and then an incomplete template folder
 * and expects an error that names what is missing.
 */
#include "Placements.h"
#include "TempStore.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "prints/ListPrints.h"
#include "report/Report.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);
const prints::ListHeader header{u"2026 - 2027"_s, u"I. DÖNEM"_s, u"ATATÜRK LİSESİ"_s, u"ORTAK SINAV"_s};

QImage logoPicture()
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    return logo;
}

class ListPrints : public ::testing::Test
{
protected:
    ListPrints()
    {
        // The seats are 1, 2 and 4, leaving 3 empty, and the classes are of three different
        // levels. The apostrophe checks that such a name passes the store and the template
        // unchanged.
        tablo.seat(u"Salon 1"_s, u"9/C"_s, 101, u"ALİ O'NEIL"_s, 1);
        tablo.seat(u"Salon 1"_s, u"10/B"_s, 202, u"AYŞE KAYA"_s, 2);
        tablo.seat(u"Salon 1"_s, u"HAZIRLIK/A"_s, 303, u"CAN EREN"_s, 4);
    }

    const report::PreparedPage &prepared()
    {
        list.prepare();
        EXPECT_GE(list.prepared().pageCount(), 1);
        return list.prepared().pages.first();
    }

    static bool hasPicture(const report::PreparedPage &page, const QString &name)
    {
        // A name the page does not have and a picture that was left empty both count as no
        // picture; when several carry the name, the first decides.
        const auto found = page.named(name);
        return !found.isEmpty() && !found.first()->picture.isNull();
    }

    // Every [name] of a template must be filled or defaulted.
    static void expectNoOpenFields(const report::PreparedPage &page, const char *file)
    {
        for (const Primitive &p : page.primitives)
            EXPECT_FALSE(p.text.contains(u'[')) << file << ": " << p.text.toStdString();
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report list;
};

TEST_F(ListPrints, DoorListFillsTheSeatsOfItsTemplate)
{
    prints::buildDoorList(list, templates, u"6x5=30"_s,
        distribution::hallSeats(db.store(), tablo.distribution, u"Salon 1"_s), u"Salon 1"_s, header,
        {logoPicture(), u"Solda"_s});
    const report::PreparedPage &page = prepared();
    expectNoOpenFields(page, "dagitim_listesi.fr3");
    // "30" is found although only seats 1, 2 and 4 are taken, so empty places are printed with
    // their numbers too.
    for (const QString &t : {u"ALİ O'NEIL"_s, u"10/B"_s, u"303"_s, u"30"_s, u"ATATÜRK LİSESİ"_s, u"ORTAK SINAV"_s,
             u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s, u"I. DÖNEM Salon 1 SINIFINDA SINAVA"_s})
        EXPECT_NE(page.findText(t), nullptr) << t.toStdString();
    // The three students add up to two here: HAZIRLIK/A belongs to none of the four levels
    // counted.
    EXPECT_TRUE(page.findText(u"9. Sınıf : 1"_s) && page.findText(u"10. Sınıf : 1"_s)
        && page.findText(u"11. Sınıf : 0"_s) && page.findText(u"12. Sınıf : 0"_s));
    // Solda fills Picture2, Sağda fills Picture1 and Her iki Yanda fills both, as the tests below
    // show.
    EXPECT_TRUE(hasPicture(page, u"Picture2"_s)) << "Solda: the left picture";
    EXPECT_FALSE(hasPicture(page, u"Picture1"_s));
}

TEST_F(ListPrints, TwentySixSeatTemplate)
{
    EXPECT_EQ(prints::doorListWarning(u"6x4+2=26"_s, 27),
        u"Dağıtılan Öğrenci Sayısı 26 öğrenciden fazla: salonun listesi bir sonraki sayfada devam ediyor, 27. ve sonraki öğrenciler oradadır."_s);
    EXPECT_TRUE(prints::doorListWarning(u"6x4+2=26"_s, 26).isEmpty());
    EXPECT_TRUE(prints::doorListWarning(u"6x5=30"_s, 35).isEmpty());

    // Seats 9/A students on 5 to 28, their names ending in the seat number. Seat 26 is the last on
    // the first sheet, and 27 has to be missing from it.
    tablo.fill(u"Salon 1"_s, u"9/A"_s, 24, 5);
    prints::buildDoorList(list, templates, u"6x4+2=26"_s,
        distribution::hallSeats(db.store(), tablo.distribution, u"Salon 1"_s), u"Salon 1"_s, header,
        {logoPicture(), u"Her iki Yanda"_s});
    const report::PreparedPage &page = prepared();
    expectNoOpenFields(page, "dagitim_listesi_4x3.fr3");
    EXPECT_NE(page.findText(u"Öğrenci 9/A 26"_s), nullptr);
    EXPECT_EQ(page.findText(u"Öğrenci 9/A 27"_s), nullptr);
    EXPECT_TRUE(hasPicture(page, u"Picture1"_s) && hasPicture(page, u"Picture2"_s));
}

TEST_F(ListPrints, ExamPlaceListOfAClass)
{
    // Added last and in another hall, with a higher seat than ALİ, so neither storage nor seating
    // order could put this student first; the school number does.
    tablo.seat(u"Salon 2"_s, u"9/C"_s, 99, u"DENİZ AK"_s, 7);
    prints::buildExamPlaceList(list, templates, distribution::classRows(db.store(), tablo.distribution, u"9/C"_s),
        u"9/C"_s, header, {logoPicture(), u"Sağda"_s});
    const report::PreparedPage &page = prepared();
    expectNoOpenFields(page, "sinif_listesi.fr3");
    EXPECT_NE(page.findText(u"I. DÖNEM 9/C SINIFI"_s), nullptr);
    const Primitive *deniz = page.findText(u"DENİZ AK"_s);
    const Primitive *ali = page.findText(u"ALİ O'NEIL"_s);
    ASSERT_TRUE(deniz && ali);
    EXPECT_LT(deniz->box.top(), ali->box.top()) << "by school number: 99 before 101";
    EXPECT_TRUE(hasPicture(page, u"Picture1"_s));
    EXPECT_FALSE(hasPicture(page, u"Picture2"_s));
}

TEST_F(ListPrints, ControlListTemplatesOnTheirPaper)
{
    const prints::ControlHeader control{u"2026 - 2027"_s, u"ATATÜRK LİSESİ"_s, u"II. DÖNEM"_s, u"I.  YAZILI"_s};
    for (const auto &[paperName, paper] :
        {std::pair{u"A4"_s, report::Paper::A4}, std::pair{u"A5"_s, report::Paper::A5}}) {
        prints::buildControlList(list, templates, paperName,
            distribution::hallRows(db.store(), tablo.distribution, u"Salon 1"_s), u"Salon 1"_s, control, logoPicture());
        const report::PreparedPage &page = prepared();
        expectNoOpenFields(page, "kontrol_listesi");
        EXPECT_EQ(page.setup.paper, paper);
        EXPECT_EQ(list.variable(u"baslik3"_s), u"I.  YAZILI KONTROL LİSTESİ "_s);
        EXPECT_NE(page.findText(u"Salon 1 SINIFINDA YAPILAN II. DÖNEM"_s), nullptr);
        EXPECT_NE(page.findText(u"CAN EREN"_s), nullptr);
        EXPECT_TRUE(hasPicture(page, u"Picture1"_s));
    }
}

TEST(ListTemplates, MissingFileOrPictureIsNamed)
{
    QTemporaryDir folder;
    report::Report list;
    // The image is null but a side is chosen, and Picture1, the picture for that side, is still
    // looked up in the template.
    const prints::Logo logo{QImage(), u"Sağda"_s};
    try {
        prints::buildDoorList(list, folder.path(), u"6x5=30"_s, {}, u"S"_s, header, logo);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"dagitim_listesi.fr3"_s)) << e.what();
    }

    QFile bare(folder.filePath(u"dagitim_listesi.fr3"_s));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    // This template can be read and has Picture2 but no Picture1, so the build gets past the
    // missing file and must stop at the picture.
    bare.write(
        R"(<report><page><band kind="title"><picture name="Picture2" width="9" height="9"/></band></page></report>)");
    bare.close();
    try {
        prints::buildDoorList(list, folder.path(), u"6x5=30"_s, {}, u"S"_s, header, logo);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        const QString why = QString::fromUtf8(e.what());
        EXPECT_TRUE(why.contains(u"dagitim_listesi.fr3"_s) && why.contains(u"Picture1"_s)) << e.what();
    }
}

} // namespace

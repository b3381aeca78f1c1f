/*
 * Exercises the step from a report design to its prepared sheets. The tests build a design in
 * code, set variables, data sets or object changes, call prepare() and look up the resulting
 * primitives by name or text. Changes to objects come before preparation, because the sheets hold
 * the outcome of that call. Tests that expect an error stop earlier and compare the Turkish
 * message, which names the object or file.
 */
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::FrameLine;
using report::HAlign;
using report::VAlign;

namespace {

store::Rows students(int count)
{
    QList<QVariantList> rows;
    // Numbering starts at 1, so the first row is Öğrenci 1 with number 101, which the expected
    // texts below count on.
    for (int i = 1; i <= count; ++i)
        rows.append({u"Öğrenci %1"_s.arg(i), u"9/A"_s, 100 + i});
    return store::Rows({u"ogr_adi"_s, u"sinif"_s, u"ogr_no"_s}, rows);
}

const report::Primitive &only(const report::PreparedPage &page, const QString &name)
{
    const QList<const report::Primitive *> found = page.named(name);
    // Exactly one match is required, so an object printed twice is caught as well as one left out.
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    return *found.value(0);
}

} // namespace

TEST(Prepare, TextObjectBuiltInCodeKeepsItsPlaceStyleAndFrame)
{
    report::Report r;
    report::Band &band = r.addPage({}).addTitleBand();
    report::ReportObject &cell = band.addText({0, 25, 725, 30}, u"GİRECEK ÖĞRENCİ LİSTESİ"_s)
                                     .setFont(14, true)
                                     .setAlignment(HAlign::Center, VAlign::Center)
                                     .setFrame(FrameLine::Left | FrameLine::Right, 2, Qt::blue)
                                     .setFill(Qt::lightGray)
                                     .setLineSpacing(5);
    cell.name = u"baslik"_s;
    r.prepare();

    ASSERT_EQ(r.prepared().pageCount(), 1);
    const report::Primitive &p = only(r.prepared().pages[0], u"baslik"_s);
    EXPECT_EQ(p.kind, report::PrimitiveKind::Text);
    EXPECT_EQ(p.text, u"GİRECEK ÖĞRENCİ LİSTESİ"_s);
    // The box stays as designed although the page has margins: positions are relative to the
    // printable area, and rendering adds the margins.
    EXPECT_EQ(p.box, QRectF(0, 25, 725, 30));
    EXPECT_EQ(p.frame.lines, FrameLine::Left | FrameLine::Right);
    EXPECT_EQ(p.frame.width, 2);
    EXPECT_EQ(p.frame.color, QColor(Qt::blue));
    EXPECT_EQ(p.fill, QColor(Qt::lightGray));
    EXPECT_EQ(p.style.fontSize, 14);
    EXPECT_TRUE(p.style.bold);
    EXPECT_EQ(p.style.hAlign, HAlign::Center);
    EXPECT_EQ(p.style.vAlign, VAlign::Center);
    EXPECT_EQ(p.style.lineSpacing, 5);
}

TEST(Prepare, DataBandGivesOneCopyPerRowBelowTheTitle)
{
    report::Report r;
    report::Page &page = r.addPage({});
    page.addTitleBand(100).addText({0, 0, 700, 30}, u"[baslik]"_s);
    // The band and its rows are joined by this name; the data may be set after the band is added.
    report::Band &rows = page.addDataBand(u"frxDBDataset1"_s, 20);
    rows.addText({0, 0, 35, 20}, u"[ogr_no]"_s).name = u"no"_s;
    // Square brackets mark a field; the round ones are printed, giving Öğrenci 1 (9/A).
    rows.addText({35, 0, 250, 20}, u"[ogr_adi] ([sinif])"_s).name = u"ad"_s;
    r.setVariable(u"baslik"_s, u"KONTROL LİSTESİ"_s);
    r.setDataSet(u"frxDBDataset1"_s, students(3));
    r.prepare();

    const report::PreparedPage &sheet = r.prepared().pages.at(0);
    ASSERT_NE(sheet.findText(u"KONTROL LİSTESİ"_s), nullptr);
    const QList<const report::Primitive *> names = sheet.named(u"ad"_s);
    ASSERT_EQ(names.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(names[i]->text, u"Öğrenci %1 (9/A)"_s.arg(i + 1));
        // Row i starts under the 100-unit title band plus i rows of 20, so the tops are 100, 120
        // and 140.
        EXPECT_EQ(names[i]->box, QRectF(35, 100 + 20 * i, 250, 20));
        EXPECT_EQ(sheet.named(u"no"_s)[i]->text, QString::number(101 + i));
    }
}

TEST(Prepare, DataBandPastThePrintableAreaContinuesOnANewSheetUnderThePageHeader)
{
    report::Report r;
    report::Page &page = r.addPage({report::Paper::A5, report::Orientation::Portrait, {10, 10, 10, 10}});
    page.addPageHeaderBand(30).addText({0, 0, 500, 30}, u"S.N."_s);
    page.addDataBand(u"veri"_s, 100).addText({0, 0, 500, 100}, u"[ogr_adi]"_s).name = u"ad"_s;
    // Twelve rows fill two sheets evenly: a seventh on the first would end at 30 + 700 = 730, past
    // 718.1.
    r.setDataSet(u"veri"_s, students(12));
    r.prepare();

    // A5 is 210 mm high: 190 mm inside the margins = 718.1 units, so 30 + 6 x 100 fit.
    const report::PreparedReport &out = r.prepared();
    ASSERT_EQ(out.pageCount(), 2);
    for (const report::PreparedPage &sheet : out.pages) {
        ASSERT_NE(sheet.findText(u"S.N."_s), nullptr);
        EXPECT_EQ(sheet.named(u"ad"_s).size(), 6);
        // The header takes its 30 units again on the second sheet, so rows restart at 30, not at
        // 0.
        EXPECT_EQ(sheet.named(u"ad"_s).first()->box.top(), 30);
    }
    EXPECT_EQ(out.pages[1].named(u"ad"_s).first()->text, u"Öğrenci 7"_s);
}

TEST(Prepare, HiddenObjectIsLeftOutAndAChangedHeightIsKept)
{
    report::Report r;
    report::Band &band = r.addPage({}).addTitleBand();
    band.addText({42, 100, 177, 19}, u"21.12.2026"_s).name = u"tarih"_s;
    // Has no text, yet must be prepared for its frame.
    band.addText({226, 56, 64, 64}, {}).setFrame(FrameLine::All).name = u"sonuc"_s;
    r.findObject(u"tarih"_s).hide();
    r.findObject(u"sonuc"_s).setHeight(20);
    r.prepare();

    const report::PreparedPage &sheet = r.prepared().pages.at(0);
    // Hiding leaves no primitive at all, not one marked as hidden.
    EXPECT_TRUE(sheet.named(u"tarih"_s).isEmpty());
    EXPECT_EQ(only(sheet, u"sonuc"_s).box, QRectF(226, 56, 64, 20));
}

TEST(Prepare, ReplacedPictureIsTheOnePrepared)
{
    report::Report r;
    report::Band &band = r.addPage({}).addTitleBand();
    band.addPicture({600, 0, 80, 80}, QImage()).name = u"Picture1"_s;
    // The picture is smaller than its 80 x 80 box and of another shape, so a copy scaled during
    // preparation would not compare equal.
    QImage logo(16, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.findObject(u"Picture1"_s).setPicture(logo);
    r.prepare();

    const report::Primitive &p = only(r.prepared().pages.at(0), u"Picture1"_s);
    EXPECT_EQ(p.kind, report::PrimitiveKind::Picture);
    EXPECT_EQ(p.picture, logo);
}

TEST(Prepare, PictureFileThatCannotBeReadGivesATurkishErrorNamingIt)
{
    report::Report r;
    r.addPage({}).addTitleBand().addPicture({0, 0, 10, 10}, QImage()).name = u"Picture1"_s;
    try {
        // The file is read at this call, so the error comes before any preparation. The message
        // quotes the file name without its folder.
        r.findObject(u"Picture1"_s).setPicture(u"/yok/okul_logosu.png"_s);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"\"okul_logosu.png\" resmi okunamadı"_s)) << e.what();
    }
}

TEST(Prepare, VariableTextPrintsUnchanged)
{
    struct Case
    {
        QString value;
        const char *why;
    };
    const Case cases[] = {
        {u"Anadolu'nun \"Işığı\" Lisesi"_s, "apostrophe and double quotes stay as typed"},
        {u"''"_s, "doubled quotes are not undoubled"},
        {u"[baslik] ve [ogr_adi]"_s, "a value is never read again for names"},
        {u"  iki  boşluk  "_s, "blanks are kept"},
    };
    for (const Case &c : cases) {
        report::Report r;
        r.addPage({}).addTitleBand().addText({0, 0, 700, 20}, u"Okul: [okul_adi]"_s).name = u"okul"_s;
        r.setVariable(u"okul_adi"_s, c.value);
        // Makes a second substitution visible: the third case would then print YANLIŞ in place of
        // [baslik].
        r.setVariable(u"baslik"_s, u"YANLIŞ"_s);
        r.prepare();
        EXPECT_EQ(only(r.prepared().pages.at(0), u"okul"_s).text, u"Okul: "_s + c.value) << c.why;
    }
}

TEST(Prepare, UnknownNameInBracketsStaysAsWritten)
{
    report::Report r;
    // One name has no value and the other bracket is never closed; both are copied through as
    // typed.
    r.addPage({}).addTitleBand().addText({0, 0, 700, 20}, u"[yok] [sene"_s).name = u"t"_s;
    r.prepare();
    EXPECT_EQ(only(r.prepared().pages.at(0), u"t"_s).text, u"[yok] [sene"_s);
}

TEST(Prepare, MissingObjectGivesATurkishErrorNamingIt)
{
    report::Report r;
    r.addPage({}).addTitleBand();
    try {
        // findObject throws for a name that is not there, unlike objectNamed, which gives null.
        r.findObject(u"Picture2"_s);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Raporda \"Picture2\" adlı nesne bulunamadı."_s);
    }
}

TEST(Prepare, AfreshKeepsOnlyTheNewSheetsAndAppendAddsAfterTheHeldOnes)
{
    report::Report r;
    r.addPage({}).addTitleBand().addText({0, 0, 100, 20}, u"birinci"_s);
    r.prepare();
    // Clearing drops the design but not the sheets already prepared, so the append below still
    // finds the first one.
    r.clear();
    r.addPage({}).addTitleBand().addText({0, 0, 100, 20}, u"ikinci"_s);
    r.prepare(report::Preparation::Append);
    ASSERT_EQ(r.prepared().pageCount(), 2);
    EXPECT_NE(r.prepared().pages[0].findText(u"birinci"_s), nullptr);
    EXPECT_NE(r.prepared().pages[1].findText(u"ikinci"_s), nullptr);

    // The default preparation discards both held sheets and makes the current design's single page
    // anew.
    r.prepare();
    ASSERT_EQ(r.prepared().pageCount(), 1);
    EXPECT_NE(r.prepared().pages[0].findText(u"ikinci"_s), nullptr);
}

TEST(Prepare, ClearEmptiesDesignVariablesAndDataSets)
{
    report::Report r;
    r.addPage({}).addDataBand(u"veri"_s, 20).addText({0, 0, 100, 20}, u"[ogr_adi]"_s);
    r.setVariable(u"baslik"_s, u"x"_s);
    r.setDataSet(u"veri"_s, students(2));
    r.clear();
    // The band asks for the same data set name again, so rows would appear if the old data had
    // survived. A band without data gives no copies but still leaves one sheet.
    r.addPage({}).addDataBand(u"veri"_s, 20).addText({0, 0, 100, 20}, u"[baslik][ogr_adi]"_s).name = u"t"_s;
    r.prepare();
    EXPECT_TRUE(r.prepared().pages.at(0).named(u"t"_s).isEmpty());
    EXPECT_EQ(r.variable(u"baslik"_s), QString());
}

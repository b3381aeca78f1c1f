/*
 * Checks how a report lays out its sheets: fitting text into boxes, naming objects that print
 * badly, growing rows, repeating headers and footers, and resolving variables. The first test
 * calls the fitting functions directly. The others build a report, give it variables and data,
 * call prepare() and then read the prepared pages and the list of problems. Positions are in units
 * of 1/96 inch, measured from the corner of the printable area.
 */
#include "report/Report.h"
#include "report/TextBlock.h"
#include "report/TextFit.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

// The floor is the smallest size that shrinking may reach. All texts are bold, so the widths in
// the table of cases hold for bold type.
report::TextStyle style(qreal size, qreal floor, bool wrap)
{
    report::TextStyle s;
    s.fontSize = size;
    s.shrinkFloor = floor;
    s.wordWrap = wrap;
    s.bold = true;
    return s;
}

const QString school = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;

TEST(TextFit, ShrinksThenWrapsAtWordsThenCutsOnlyBelowTheFloor)
{
    // A style without word wrap prefers one line but does not insist on it: the same name takes
    // one smaller line in a box 546 wide, three lines in one of 300 by 60, and is cut in one of
    // 200 by 20.
    const struct
    {
        QString text;
        QRectF box;
        report::TextStyle style;
        bool smaller;
        qsizetype lines;
        bool cut;
        const char *why;
    } cases[] = {
        {u"ATATÜRK LİSESİ"_s, {0, 0, 546, 26}, style(15, 8, true), false, 1, false, "fits as it is"},
        {school, {0, 0, 546, 26}, style(15, 8, false), true, 1, false, "one line, smaller"},
        {school, {0, 0, 300, 60}, style(15, 8, false), true, 3, false,
            "too long for one line: wrapped at the largest size that fits"},
        {u"MUHAMMED ABDULKADİR KARAAĞAÇOĞLU"_s, {0, 0, 110, 75}, style(8, 5, true), false, 3, false,
            "a desk: wrapped between words"},
        {school, {0, 0, 200, 20}, style(15, 8, false), true, 1, true, "no room even at the floor"},
        {u"I.  YAZILI SORULARI"_s, {0, 0, 400, 20}, style(11, 7, true), false, 1, false,
            "the exam's two blanks are part of its name"},
        {u"I.  YAZILI SORULARI"_s, {0, 0, 90, 60}, style(11, 7, true), false, 2, false,
            "wrapped: blanks inside a line stay"},
    };
    for (const auto &c : cases) {
        const report::FittedText fitted = report::fitText(c.text, c.box, c.style);
        // Compares against the requested size, so a case marked as not smaller must keep its full
        // size.
        EXPECT_EQ(fitted.fontSize < c.style.fontSize, c.smaller) << c.why;
        EXPECT_GE(fitted.fontSize, c.style.shrinkFloor) << c.why;
        EXPECT_EQ(fitted.lines.size(), c.lines) << c.why << ": " << fitted.lines.join(u'|').toStdString();
        EXPECT_EQ(fitted.cut, c.cut) << c.why;
        EXPECT_EQ(report::fitsAtFloor(c.text, c.box, c.style), !c.cut) << c.why << ": the quick answer agrees";
        if (!c.cut) {
            // One blank per line break has to restore the text exactly. A word broken in two would
            // gain a blank, and a double blank squeezed into one would leave the result a
            // character short.
            EXPECT_EQ(fitted.lines.join(u' '), c.text) << c.why << ": words are never broken";
            report::TextStyle asSet = c.style;
            asSet.fontSize = fitted.fontSize;
            // The small tolerance absorbs rounding in the font measurements.
            EXPECT_LE(report::linesHeight(asSet, fitted.lines.size()), c.box.height() + 0.01) << c.why;
        } else {
            EXPECT_TRUE(fitted.lines.last().endsWith(u"…"_s)) << fitted.lines.last().toStdString();
        }
    }
}

TEST(TextFit, PreparedTextCarriesItsFitAndACutOneIsAProblem)
{
    report::Report r;
    report::Band &band = r.addPage({}).addTitleBand();
    // Holds a variable, so the fit has to be worked out on the long name put in by prepare() and
    // not on the short placeholder.
    band.addText({0, 0, 546, 26}, u"[okul_adi]"_s).setFont(15, true).setWordWrap(false).shrinkToFit(8).name = u"okul"_s;
    band.addText({0, 30, 60, 14}, school).setFont(10).shrinkToFit(8).name = u"dar"_s;
    // Without shrinkToFit the text gets no fitted lines and is not reported, although the name is
    // far too long for this box.
    band.addText({0, 50, 100, 20}, school).setFont(10).name = u"eski"_s;
    r.setVariable(u"okul_adi"_s, school);
    r.prepare();
    const report::PreparedPage &page = r.prepared().pages[0];
    const Primitive *okul = page.named(u"okul"_s).value(0);
    ASSERT_NE(okul, nullptr);
    EXPECT_EQ(okul->text, school);
    EXPECT_EQ(okul->lines, QStringList{school});
    EXPECT_LT(okul->style.fontSize, 15);
    EXPECT_TRUE(page.named(u"dar"_s).value(0)->textCut);
    EXPECT_TRUE(page.named(u"eski"_s).value(0)->lines.isEmpty()) << "a text without a floor is set as before";
    // Only the text named dar, 60 wide and 14 high, is cut at its floor of 8.
    ASSERT_EQ(r.prepared().problems.size(), 1);
    EXPECT_TRUE(r.prepared().problems[0].startsWith(u"Sayfa 1: \"ŞEHİT JANDARMA"_s))
        << r.prepared().problems[0].toStdString();
}

TEST(SheetCheck, AnObjectPastThePrintableAreaIsNamedWithItsSheet)
{
    report::Report r;
    report::Page &page = r.addPage({});
    // A4 less two margins of 37.8 leaves a width of about 718, so a text 750 wide runs over. The
    // box further down ends at 600 + 200 = 800.
    page.addTitleBand(20).addText({0, 0, 750, 20}, u"GENİŞ BAŞLIK"_s);
    report::Band &rows = page.addDataBand(u"veri"_s, 500);
    rows.addRectangle({600, 0, 200, 20}).name = u"kutu"_s;
    // About 1047 units of height hold the title of 20 and two rows of 500; the third row moves to
    // sheet 2.
    r.setDataSet(u"veri"_s, store::Rows({u"a"_s}, {{1}, {2}, {3}}));
    r.prepare();
    const QStringList &problems = r.prepared().problems;
    EXPECT_EQ(r.prepared().pageCount(), 2);
    EXPECT_TRUE(
        problems.contains(u"Sayfa 1: \"GENİŞ BAŞLIK\" yazısı kağıdın yazdırılabilir alanının dışına taşıyor."_s))
        << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.contains(u"Sayfa 2: \"kutu\" nesnesi kağıdın yazdırılabilir alanının dışına taşıyor."_s))
        << problems.join(u'\n').toStdString();
    // The title once, the box twice on sheet 1 with its two rows, and once more on sheet 2.
    EXPECT_EQ(problems.size(), 4) << "once per object and sheet";
}

TEST(SheetCheck, ATextBelowSixPointsIsNamedWhetherSetSoOrShrunkSo)
{
    report::Report r;
    report::Band &band = r.addPage({}).addTitleBand(200);
    band.addText({0, 0, 300, 20}, u"küçük dipnot"_s).setFont(5.5);
    // Exactly at the limit, which must not be reported.
    band.addText({0, 30, 300, 20}, u"altı punto"_s).setFont(6);
    // Reported twice: it shrinks below 6 points and is still cut in a box only 30 wide.
    band.addText({0, 60, 30, 20}, u"UZUN BİR ÖĞRENCİ ADI"_s).setFont(10).shrinkToFit(4);
    band.addText({0, 90, 300, 20}, u"   "_s).setFont(4);
    r.prepare();
    const QStringList &problems = r.prepared().problems;
    EXPECT_TRUE(problems.contains(
        u"Sayfa 1: \"küçük dipnot\" yazısı 5,5 puntoya küçüldü; 6 puntonun altındaki yazı okunamayabilir."_s))
        << problems.join(u'\n').toStdString();
    // Checks only the start of the size, because how far the text shrinks above its floor of 4
    // depends on the font.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const QString &p) {
        return p.startsWith(u"Sayfa 1: \"UZUN BİR ÖĞRENCİ ADI\" yazısı 4"_s);
    })) << problems.join(u'\n').toStdString();
    EXPECT_FALSE(problems.join(u'\n').contains(u"altı punto"_s)) << "6 points is still readable";
    EXPECT_EQ(problems.size(), 3) << "the two small texts and the cut one; a blank text says nothing";
}

// A row whose name would be cut at its floor grows to more lines, its cells
// with it; the tick square keeps its place and the other rows their height.
TEST(Prepare, AGrowingDataBandMakesRoomForALongTextInItsRowOnly)
{
    report::Report r;
    report::Page &page = r.addPage({report::Paper::A5});
    report::Band &rows = page.addDataBand(u"veri"_s, 18);
    rows.setGrows(true);
    rows.addText({0, 0, 30, 18}, u"[n]"_s);
    rows.addText({30, 0, 150, 18}, u"[ad]"_s).setFont(8).setWordWrap(false).shrinkToFit(7);
    // A tick square 11 high, 3 below the top of an 18-high row. Its size must not follow the row
    // when that grows.
    rows.addRectangle({190, 3, 11, 11});
    const QString longName = u"MUHAMMED ABDULKADİR EMİRHAN KARAAĞAÇOĞLU YILDIRIM"_s;
    r.setDataSet(u"veri"_s, store::Rows({u"n"_s, u"ad"_s}, {{1, u"ALİ KAYA"_s}, {2, longName}, {3, u"CAN EREN"_s}}));
    r.prepare();
    const report::PreparedPage &sheet = r.prepared().pages[0];
    const Primitive *grown = sheet.findText(longName);
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->textCut);
    // The column forbids wrapping, yet the long name has to take a second line here, because a
    // single line would be cut even at 7 points.
    EXPECT_GE(grown->lines.size(), 2);
    EXPECT_EQ(grown->lines.join(u' '), longName);
    EXPECT_GE(grown->style.fontSize, 7);
    EXPECT_GT(grown->box.height(), 18);
    EXPECT_EQ(sheet.findText(u"2"_s)->box.height(), grown->box.height()) << "the row's cells grow together";
    EXPECT_EQ(sheet.findText(u"1"_s)->box.height(), 18);
    EXPECT_EQ(sheet.findText(u"3"_s)->box.top(), grown->box.bottom()) << "the next row starts below the grown one";
    // Counts squares still exactly 11 high. One stretched along with the second row would drop out
    // and leave 2.
    int squares = 0;
    for (const Primitive &p : sheet.primitives)
        squares += p.kind == report::PrimitiveKind::Rectangle && p.box.height() == 11;
    EXPECT_EQ(squares, 3);
    EXPECT_TRUE(r.prepared().problems.isEmpty()) << r.prepared().problems.join(u'\n').toStdString();
}

// The header that leaves sheet 1 to the title, the footer on every sheet, and
// the sheet numbers counted over the whole preparation.
TEST(Prepare, PageHeadersFootersAndSheetNumbers)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(u"uzun.fr3"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<report>
  <page paper="A5">
    <band kind="title" height="100"><text width="400" height="20">BAŞLIK</text></band>
    <band kind="pageheader" firstsheet="false" height="30"><text width="400" height="20">S.N. [salon]</text></band>
    <band kind="data" dataset="veri" height="100"><text width="400" height="20">[a]</text></band>
    <band kind="pagefooter" height="20"><text width="400" height="20" shrink="6">Sayfa [Page#] / [TotalPages#]</text></band>
  </page>
</report>)");
    // Closing writes the buffered text to disk before the template is loaded from it.
    file.close();
    report::Report r;
    r.loadTemplate(dir.path(), u"uzun.fr3"_s);
    r.setVariable(u"salon"_s, u"Spor Salonu"_s);
    QList<QVariantList> rows;
    // 718.1 - 20 - 100 leaves 598.1 for 5 rows on sheet 1, and 718.1 - 20 - 30 leaves 668.1 for 6
    // on a later one. So 14 rows split into 5, 6 and 3.
    for (int i = 1; i <= 14; ++i)
        rows.append(QVariantList{i});
    r.setDataSet(u"veri"_s, store::Rows({u"a"_s}, rows));
    r.prepare();

    // A5: 718.1 units between the margins, 20 of them for the footer: sheet 1
    // holds the title and 5 rows, later sheets the header and 6.
    const report::PreparedReport &out = r.prepared();
    ASSERT_EQ(out.pageCount(), 3);
    EXPECT_TRUE(out.problems.isEmpty()) << out.problems.join(u'\n').toStdString();
    EXPECT_EQ(out.pages[0].findText(u"S.N. Spor Salonu"_s), nullptr);
    for (int i = 0; i < 3; ++i) {
        const Primitive *footer = out.pages[i].findText(u"Sayfa %1 / 3"_s.arg(i + 1));
        ASSERT_NE(footer, nullptr) << i;
        // The footer sits at the bottom of the printable area, even on sheet 3, where only three
        // rows stand above it.
        EXPECT_NEAR(footer->box.bottom(), out.pages[i].setup.printableRect().height(), 1e-9);
    }
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(out.pages[i].findText(u"S.N. Spor Salonu"_s)->box.top(), 0);
    // Rows 6 and 12 are the first on their sheets and start right below the header, which is 30
    // high.
    EXPECT_EQ(out.pages[1].findText(u"6"_s)->box.top(), 30);
    EXPECT_EQ(out.pages[2].findText(u"12"_s)->box.top(), 30);

    // Appending keeps the first three sheets, so index 5 is the last of the three new ones. It
    // must read 3 / 3 and not 6 / 6.
    r.prepare(report::Preparation::Append);
    EXPECT_NE(r.prepared().pages[5].findText(u"Sayfa 3 / 3"_s), nullptr) << "numbers count this preparation's sheets";
}

TEST(Prepare, APageCopyPrintsItsOwnVariables)
{
    report::Report r;
    r.addPage({}).addTitleBand().addText({0, 0, 300, 20}, u"[ogradi1] [baslik]"_s).name = u"ad"_s;
    // The copy is taken before either page has a variable of its own, so the two differ only by
    // what is set next.
    r.pages().push_back(r.pages().front());
    r.pages().back().setVariable(u"ogradi1"_s, u"Öğrenci 31"_s);
    // Set on the report after the page's own value, which still wins on the copy. The copy has no
    // baslik, so it takes that one from the report.
    r.setVariable(u"ogradi1"_s, u"Öğrenci 1"_s);
    r.setVariable(u"baslik"_s, u"2026"_s);
    r.prepare();
    ASSERT_EQ(r.prepared().pageCount(), 2);
    EXPECT_EQ(r.prepared().pages[0].named(u"ad"_s).value(0)->text, u"Öğrenci 1 2026"_s);
    EXPECT_EQ(r.prepared().pages[1].named(u"ad"_s).value(0)->text, u"Öğrenci 31 2026"_s);
}

} // namespace

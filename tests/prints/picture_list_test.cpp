/*
 * Builds a class's photo sheet from stored students, a folder of photographs and a design of
 * headings, sizes and pictures, then measures the laid-out pages. A test typically adds students,
 * changes fields of design and calls build(), which reads class 9/A from the store, fills poster
 * and prepares it. Trouble with photographs and pictures comes back as notes, while layout
 * problems are kept in the prepared report. design and poster live on within a test, so a second
 * build() differs from the first only in what was changed in between.
 */
#include "SheetLayoutFaults.h"
#include "TempStore.h"
#include "prints/PictureList.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

class PictureList : public ::testing::Test
{
protected:
    PictureList()
    {
        // Gives a build a title and sizes that can be read, while the school's name and year stay
        // blank; tests that need those headings set them. Photographs come from a temporary folder
        // that starts empty.
        design.title = {u"9/A"_s, u"20"_s, Qt::black};
        design.schoolName.size = u"20"_s;
        design.schoolYear.size = u"20"_s;
        design.photoFolder = photos.path();
    }

    void addStudents(int count)
    {
        // Student i has number 100 + i, which is also the name of the photograph file looked for:
        // the first belongs to 101.jpg.
        for (int i = 1; i <= count; ++i)
            db.addStudent(u"9/A"_s, 100 + i, u"ÖĞRENCİ"_s, QString::number(i));
    }

    static void writePhoto(const QString &path)
    {
        // 210 x 240 has the 7 to 8 proportions of the 105 x 120 photo box. The format is given
        // outright below, so the file holds JPEG data even when path ends in .png.
        QImage photo(210, 240, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(path, "JPG"));
    }

    prints::PictureListNotes build()
    {
        const prints::PictureListNotes notes
            = prints::buildPictureList(poster, prints::pictureListStudents(db.store(), u"9/A"_s), design);
        poster.prepare();
        return notes;
    }

    // Photo boxes of a sheet: the pictures framed in the list's orange.
    static QList<const Primitive *> photoBoxes(const report::PreparedPage &page)
    {
        QList<const Primitive *> out;
        for (const Primitive &p : page.primitives) {
            // Captions carry the same orange frame but are texts, and the logo is a picture
            // without a frame, so both conditions are needed. The pointers refer into page and
            // must not be used after the next prepare().
            if (p.kind == report::PrimitiveKind::Picture && p.frame.color == QColor(247, 148, 30))
                out << &p;
        }
        return out;
    }

    korvel::testing::TempStore db;
    QTemporaryDir photos;
    prints::PictureListDesign design;
    report::Report poster;
};

TEST_F(PictureList, ThirteenStudentsFillTwoRowsAndOnePhoto)
{
    addStudents(13);
    EXPECT_TRUE(build().unreadablePictures.isEmpty());
    ASSERT_EQ(poster.prepared().pageCount(), 1);
    const report::PreparedPage &page = poster.prepared().pages[0];
    // Without margins, box coordinates are positions on the sheet itself.
    EXPECT_EQ(page.setup.marginsMm, QMarginsF(0, 0, 0, 0));
    const auto grid = photoBoxes(page);
    ASSERT_EQ(grid.size(), 13);
    // Six photos make a row: photo i, counted from 0, stands at x = 50 + 117 * (i % 6) and y = 200
    // + 152 * (i / 6). For i = 12 this gives 50 and 504.
    EXPECT_EQ(grid[0]->box, QRectF(50, 200, 105, 120));
    EXPECT_EQ(grid[1]->box.topLeft(), QPointF(167, 200)) << "column pitch 117";
    EXPECT_EQ(grid[6]->box.topLeft(), QPointF(50, 352)) << "row pitch 152";
    EXPECT_EQ(grid[12]->box.topLeft(), QPointF(50, 504));
    EXPECT_EQ(grid[12]->frame.width, 2);
    const Primitive *caption = page.findText(u"113 ÖĞRENCİ 13"_s);
    ASSERT_NE(caption, nullptr);
    // The caption starts where the photo ends, 504 + 120 = 624, and its 25 units leave 7 free
    // before the next row would begin at 656.
    EXPECT_EQ(caption->box, QRectF(50, 624, 105, 25));
    EXPECT_EQ(caption->style.fontSize, 6);
    EXPECT_TRUE(caption->style.bold);
    EXPECT_EQ(caption->frame.color, QColor(247, 148, 30));
    const Primitive *title = page.findText(u"9/A SINIFI ÖĞRENCİ LİSTESİ"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box.topLeft(), QPointF(100, 120));
    EXPECT_LE(title->box.right(), page.setup.paperSize().width() - 100) << "the title stays on the sheet, centred";
    EXPECT_EQ(title->style.fontFamily, prints::posterFontFamily);
    EXPECT_EQ(page.primitives.size(), 1 + 2 * 13) << "all optional texts blank: the title and the grid alone";
}

// 42 students of 45-letter names and four-digit numbers under a school of
// 73 letters: every caption whole at 6 points, nothing over anything else,
// the photos giving up the room the captions take.
TEST_F(PictureList, LongNamesAndNumbersStayWholeUnderTheirPhotos)
{
    design.schoolName.text = u"ŞEHİT PİYADE ÖĞRETMEN AHMET KARAAĞAÇOĞLU MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    design.schoolYear.text = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
    const QString name = u"ABDULKADİR MUHAMMED ALPEREN"_s;
    const QString surname = u"KARAAĞAÇOĞLU KAYA"_s;
    ASSERT_EQ((name + u' ' + surname).size(), 45);
    for (int i = 1; i <= 42; ++i)
        db.addStudent(u"9/A"_s, 2000 + i, name, surname);
    build();
    ASSERT_EQ(poster.prepared().pageCount(), 2);
    for (const report::PreparedPage &page : poster.prepared().pages) {
        EXPECT_EQ(korvel::testing::sheetLayoutFaults(page).join(u'\n').toStdString(), "");
        for (const Primitive &p : page.primitives)
            EXPECT_LE(p.box.bottom(), page.setup.paperSize().height()) << p.text.toStdString();
    }
    const Primitive *caption = poster.prepared().pages[0].findText(u"2001 "_s + name + u' ' + surname);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->style.fontSize, 6);
    EXPECT_EQ(caption->lines.join(u' '), u"2001 "_s + name + u' ' + surname);
    EXPECT_EQ(photoBoxes(poster.prepared().pages[0])[0]->box.bottom(), caption->box.top());
    // The first row still ends at 200 + 120 + 25 = 345. A caption of more lines therefore grows
    // upwards and shortens the photo instead of pushing the next row down.
    EXPECT_EQ(caption->box.bottom(), 345) << "the row's height stays as designed";
}

TEST_F(PictureList, FortyStudentsGoOnOverASecondPageWithTheSameHeading)
{
    addStudents(40);
    design.schoolName.text = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    build();
    ASSERT_EQ(poster.prepared().pageCount(), 2);
    const report::PreparedPage &second = poster.prepared().pages[1];
    const auto grid = photoBoxes(second);
    // A sheet holds six rows of six, 36 photos, so 4 of the 40 go over and student 37, number 137,
    // opens the second page.
    ASSERT_EQ(grid.size(), 4);
    EXPECT_EQ(grid[0]->box.topLeft(), QPointF(50, 200));
    EXPECT_NE(second.findText(u"137 ÖĞRENCİ 37"_s), nullptr);
    EXPECT_NE(second.findText(u"9/A SINIFI ÖĞRENCİ LİSTESİ"_s), nullptr);
    EXPECT_NE(second.findText(design.schoolName.text), nullptr);
    EXPECT_EQ(photoBoxes(poster.prepared().pages[0]).size(), 36);
    EXPECT_EQ(poster.prepared().problems, QStringList()) << "every text and box fits its sheet";
    for (const Primitive &p : poster.prepared().pages[0].primitives)
        EXPECT_LE(p.box.bottom(), poster.prepared().pages[0].setup.paperSize().height()) << p.text.toStdString();
}

TEST_F(PictureList, APhotographIsReadFromTheFolderAndAMissingOneLeavesAnEmptyFrame)
{
    addStudents(2);
    writePhoto(QDir(photos.path()).filePath(u"101.jpg"_s));
    build();
    const auto grid = photoBoxes(poster.prepared().pages[0]);
    ASSERT_EQ(grid.size(), 2);
    EXPECT_FALSE(grid[0]->picture.isNull());
    EXPECT_EQ(grid[0]->fit, report::PictureFit::Center);
    EXPECT_TRUE(grid[1]->picture.isNull()) << "102.jpg is missing";
    EXPECT_EQ(grid[1]->frame.lines, report::FrameLines(report::FrameLine::All));
}

TEST_F(PictureList, PhotographsOfAnyExtensionCaseAtPrintSizeAndOneNoticeListingWhatIsMissing)
{
    addStudents(5);
    const QDir folder(photos.path());
    // Far larger than the box, to see the picture scaled down. The limits below keep its width
    // between 300 pixels and what the box needs in print.
    QImage phone(4000, 3000, QImage::Format_RGB32);
    phone.fill(Qt::darkYellow);
    ASSERT_TRUE(phone.save(folder.filePath(u"102.JPG"_s), "JPG")); // as cameras name them
    writePhoto(folder.filePath(u"101.png"_s));
    writePhoto(folder.filePath(u"103.Jpeg"_s));
    QFile broken(folder.filePath(u"105.jpg"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists but holds text, so it has to be reported as unreadable and not as missing,
    // unlike student 104, who has no file at all.
    broken.write("kırık dosya");
    broken.close();
    const prints::PictureListNotes notes = build();

    const auto grid = photoBoxes(poster.prepared().pages[0]);
    ASSERT_EQ(grid.size(), 5);
    for (int i : {0, 1, 2})
        EXPECT_FALSE(grid[i]->picture.isNull()) << "student " << 101 + i;
    EXPECT_LE(grid[1]->picture.width(), prints::printPixels(grid[1]->box.size()).width());
    EXPECT_LE(grid[1]->picture.height(), prints::printPixels(grid[1]->box.size()).height());
    EXPECT_GE(grid[1]->picture.width(), 300) << "still sharp at 300 dots per inch";
    EXPECT_TRUE(grid[3]->picture.isNull());
    EXPECT_TRUE(grid[4]->picture.isNull());

    EXPECT_EQ(notes.withoutPhoto, QStringList{u"104 ÖĞRENCİ 4"_s});
    EXPECT_EQ(notes.unreadablePhotos, QStringList{folder.filePath(u"105.jpg"_s)});
    const QString notice = notes.message();
    EXPECT_TRUE(notice.contains(u"Fotoğrafı klasörde bulunamayan öğrenciler (1):\n104 ÖĞRENCİ 4"_s))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"Okunamayan öğrenci fotoğrafları (1), kutuları boş kaldı:\n"_s
        + QDir::toNativeSeparators(folder.filePath(u"105.jpg"_s))))
        << notice.toStdString();

    // Without a folder a single sentence replaces the lists of photographs. The pointers in grid
    // are stale after this build and are not used again.
    design.photoFolder.clear();
    EXPECT_EQ(build().message(), u"Öğrenci resimlerinin klasörü seçilmediği için liste fotoğrafsız hazırlandı."_s);
}

TEST_F(PictureList, TheLogoStandsClearOfTheHeadingAtEveryOfferedSize)
{
    addStudents(1);
    const QString logo = QDir(photos.path()).filePath(u"logo.png"_s);
    QImage(300, 300, QImage::Format_RGB32).save(logo);
    design.logoFile = logo;
    design.schoolYear.text = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
    design.schoolName.text = u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    for (const QString &size : prints::posterFontSizeItems()) {
        design.schoolName.size = design.schoolYear.size = design.title.size = size;
        build();
        const report::PreparedPage &page = poster.prepared().pages[0];
        const Primitive *logoBox = nullptr;
        for (const Primitive &p : page.primitives) {
            // The logo is known by having no frame; photo boxes have one, and no background is set
            // here.
            if (p.kind == report::PrimitiveKind::Picture && p.frame.lines == report::FrameLines())
                logoBox = &p;
        }
        ASSERT_NE(logoBox, nullptr);
        for (const QString &text : {design.schoolName.text, design.schoolYear.text, u"9/A SINIFI ÖĞRENCİ LİSTESİ"_s}) {
            const Primitive *heading = page.findText(text);
            ASSERT_NE(heading, nullptr) << text.toStdString();
            // Two vertical spans overlap when each begins before the other ends. The comparisons
            // are strict, so a heading that merely touches the logo's edge is not beside it.
            const bool beside
                = heading->box.bottom() > logoBox->box.top() && heading->box.top() < logoBox->box.bottom();
            if (beside) {
                // The heading's box may reach under the logo as long as its right inset keeps the
                // text to the left of it.
                EXPECT_LE(heading->box.right() - heading->style.insetRight, logoBox->box.left())
                    << "size " << size.toStdString() << ": " << text.toStdString();
            }
            EXPECT_FALSE(heading->textCut) << "size " << size.toStdString() << ": " << text.toStdString();
        }
    }
}

TEST_F(PictureList, APhotographPathStaysInsideItsFolder)
{
    EXPECT_EQ(prints::photographPath(u"/okul/resimler"_s, u"1234"_s), u"/okul/resimler/1234.jpg"_s);
    // A number containing a slash gives an empty path, even alt/5, which would stay below the
    // folder. An empty folder name gives one too.
    EXPECT_TRUE(prints::photographPath(u"/okul/resimler"_s, u"../../etc/passwd"_s).isEmpty());
    EXPECT_TRUE(prints::photographPath(u"/okul/resimler"_s, u"alt/5"_s).isEmpty());
    EXPECT_TRUE(prints::photographPath({}, u"5"_s).isEmpty());
}

TEST_F(PictureList, TheYearLineStandsBelowTheSchoolNameBySize)
{
    design.schoolName = {u"ATATÜRK LİSESİ"_s, u"20"_s, Qt::blue};
    design.schoolYear = {u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s, u"14"_s, Qt::red};
    build();
    const report::PreparedPage &page = poster.prepared().pages[0];
    const Primitive *school = page.findText(design.schoolName.text);
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->box, QRectF(20, 10, 750, 50)) << "it ends where the year line begins";
    EXPECT_EQ(school->style.color, QColor(Qt::blue));
    const Primitive *year = page.findText(design.schoolYear.text);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->box, QRectF(20, 60, 725, 42));
    EXPECT_EQ(year->style.fontFamily, prints::posterScriptFamily);
    EXPECT_EQ(year->style.fontSize, 14);

    // Two spaces count as blank: nothing is printed for them, yet the size of 20 still applies to
    // the year's position.
    design.schoolName.text = u"  "_s;
    build();
    const Primitive *alone = poster.prepared().pages[0].findText(design.schoolYear.text);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->box.top(), 60) << "a blank school name still sets where the year starts";
    EXPECT_EQ(poster.prepared().pages[0].findText(u"  "_s), nullptr);
}

TEST_F(PictureList, ASizeThatIsNoWholeNumberStopsTheBuildNamingItsBox)
{
    design.schoolYear = {u"2026 - 2027"_s, u"14,5"_s, Qt::black};
    try {
        // The list of students is empty, so the refusal comes from the design alone. The message
        // must name the box the size belongs to and quote the value.
        prints::buildPictureList(poster, {}, design);
        FAIL() << "a size of 14,5 must be refused";
    } catch (const std::runtime_error &error) {
        const QString text = QString::fromUtf8(error.what());
        EXPECT_TRUE(text.contains(prints::schoolYearSizeBox)) << error.what();
        EXPECT_TRUE(text.contains(u"14,5"_s)) << error.what();
    }
    design.schoolYear.text.clear();
    EXPECT_NO_THROW(prints::buildPictureList(poster, {}, design)) << "a size is read only when its text prints";
}

TEST_F(PictureList, AnUnreadableBackgroundOrLogoIsReportedAndLeftOut)
{
    addStudents(1);
    const QString broken = QDir(photos.path()).filePath(u"bozuk.png"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("bu bir resim değil");
    file.close();
    const QString logo = QDir(photos.path()).filePath(u"logo.png"_s);
    QImage(30, 30, QImage::Format_RGB32).save(logo);
    design.backgroundFile = broken;
    design.logoFile = logo;
    // The good logo and the student's missing photograph are not in this list; it names the
    // design's picture that could not be read.
    EXPECT_EQ(build().unreadablePictures, QStringList{broken});
    const report::PreparedPage &page = poster.prepared().pages[0];
    int pictures = 0;
    for (const Primitive &p : page.primitives) {
        if (p.kind == report::PrimitiveKind::Picture && p.frame.lines == report::FrameLines())
            ++pictures;
    }
    EXPECT_EQ(pictures, 1) << "the logo alone";
    // Title, logo, and the one student's photo box and caption: an unreadable background leaves no
    // empty box behind.
    EXPECT_EQ(page.primitives.size(), 1 + 1 + 2);
}

TEST_F(PictureList, SizeListsHaveTwentySixItemsWithoutSeven)
{
    const QStringList sizes = prints::posterFontSizeItems();
    // The whole numbers from 6 to 32 are 27, and without 7 they are 26. contains compares whole
    // items, so 17 and 27 do not count as 7.
    EXPECT_EQ(sizes.size(), 26);
    EXPECT_FALSE(sizes.contains(u"7"_s));
    EXPECT_EQ(sizes.first(), u"6"_s);
    EXPECT_EQ(sizes.last(), u"32"_s);
}

} // namespace

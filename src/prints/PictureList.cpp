/*
 * Lays out a class's picture list: a heading of texts, logo and background above a grid of framed
 * photographs with captions. buildPictureList reads the heading, lists the photo folder and fixes
 * one caption height for the whole class, then empties the report and draws page after page from
 * these. A picture that fails to read comes back as a null image with its path added to the notes,
 * and the build goes on without it; a bad font size throws instead. Positions are in report units,
 * 96 to the inch.
 */
#include "prints/PictureList.h"

#include "report/Report.h"
#include "report/TextFit.h"
#include "store/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

using report::FrameLine;
using report::HAlign;
using report::VAlign;

// The grid's design values; the pitches follow from them.
constexpr int photoWidth = 105;
constexpr int photoHeight = 120;
constexpr int captionHeight = 25;
constexpr int frameWidth = 2;
constexpr int columnGap = 10;
constexpr int rowGap = 5;
constexpr int gridLeft = 50;
constexpr int gridTop = 200;
constexpr int titleTop = 120;
constexpr int columns = 6;
constexpr int columnPitch = photoWidth + frameWidth + columnGap; // 117
constexpr int rowPitch = photoHeight + captionHeight + frameWidth + rowGap; // 152
// Six rows end at 1105; a seventh would end at 1232, past the 1200-unit band
// and past an A4 sheet.
constexpr int rowsPerPage = 6;
constexpr int studentsPerPage = columns * rowsPerPage;
constexpr int bandHeight = 1200;
constexpr int largestSize = 200;
const QColor frameColour(247, 148, 30);
constexpr qreal captionSize = 6;

// Heading texts keep the size chosen while they fit and shrink down to 8
// points when they do not; a size chosen below 8 never grows.
qreal smallestSize(int chosen)
{
    return std::min<qreal>(chosen, 8);
}

// Spaces around the number are allowed; empty text, "12.5" and "201" all throw. `box` is the name
// the user sees in the error.
int fontSize(const PosterText &text, const QString &box)
{
    bool whole = false;
    const int size = text.size.trimmed().toInt(&whole);
    if (!whole || size < 1 || size > largestSize) {
        throw std::runtime_error(
            u"\"%1\" kutusuna 1 ile %2 arasında bir tam sayı yazınız; \"%3\" bir yazı boyutu değil."_s.arg(box)
                .arg(largestSize)
                .arg(text.size)
                .toStdString());
    }
    return size;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// On failure the path goes into the caller's list and the null image is returned, so callers have
// to cope with a null picture.
QImage readPicture(const QString &file, const QSizeF &box, QStringList &unreadable)
{
    QImage picture = readPictureForBox(file, box);
    if (picture.isNull())
        unreadable << file;
    return picture;
}

const QRectF logoBox(625, 50, 150, 150);

// A heading text beside the logo keeps its letters clear of it.
qreal roomForLogo(const QRectF &box, const QImage &logo)
{
    // Only a box that overlaps the logo's height of 50 to 200 gives up room. A school name box
    // ending at 36 keeps its full width; one ending at 60 with its right edge at 770 gets an inset
    // of 770 - 625 + 5 = 150.
    if (logo.isNull() || box.bottom() <= logoBox.top() || box.top() >= logoBox.bottom())
        return 0;
    return std::max<qreal>(0, box.right() - logoBox.left() + 5);
}

// What every page of the poster carries above its grid.
struct Heading
{
    QImage background;
    QImage logo;
    // Stays 0 when neither the school name nor the year line has text.
    int schoolNameSize = 0;
    int schoolYearSize = 0;
    int titleSize = 0;
};

Heading readHeading(const PictureListDesign &design, QStringList &unreadable)
{
    Heading heading;
    if (!isBlank(design.backgroundFile))
        heading.background = readPicture(design.backgroundFile, report::PageSetup().paperSize(), unreadable);
    // The year line's position is worked out from the school name's size even when no name is
    // printed, so that size must be valid for either text.
    if (!isBlank(design.schoolName.text) || !isBlank(design.schoolYear.text))
        heading.schoolNameSize = fontSize(design.schoolName, schoolNameSizeBox);
    if (!isBlank(design.schoolYear.text))
        heading.schoolYearSize = fontSize(design.schoolYear, schoolYearSizeBox);
    if (!isBlank(design.logoFile))
        heading.logo = readPicture(design.logoFile, logoBox.size(), unreadable);
    heading.titleSize = fontSize(design.title, titleSizeBox);
    return heading;
}

void addHeading(report::Band &band, qreal pageWidth, const Heading &heading, const PictureListDesign &design)
{
    if (!heading.background.isNull())
        band.addPicture(QRectF(0, 0, pageWidth, band.height()), heading.background, report::PictureFit::Stretch);
    // Each heading box ends where the next begins: the school name at the
    // year line, the year line at the title, the title at the grid.
    // Below 10 points the year line leaves room for a line of the name.
    const bool yearShown = !isBlank(design.schoolYear.text);
    const bool schoolShown = !isBlank(design.schoolName.text);
    const int schoolSize = heading.schoolNameSize;
    // At size 12 the name ends at 36 with a year line below it and at 46 without one. At size 8
    // with a year line, 10 + 2 × 8 = 26 wins over 24. The title's top at 120 is the limit.
    const qreal schoolBottom
        = std::min<qreal>(yearShown ? std::max(3 * schoolSize, 10 + 2 * schoolSize) : 10 + 3 * schoolSize, titleTop);
    if (schoolShown) {
        const QRectF box(20, 10, 750, schoolBottom - 10);
        band.addText(box, design.schoolName.text)
            .setInsets(0, roomForLogo(box, heading.logo))
            .setFontFamily(posterFontFamily)
            .setFont(heading.schoolNameSize)
            .shrinkToFit(smallestSize(heading.schoolNameSize))
            .setTextColor(design.schoolName.colour)
            .setAlignment(HAlign::Center, VAlign::Center);
    }
    if (yearShown) {
        const qreal top = schoolShown ? schoolBottom : 3 * schoolSize;
        // Three times the year's own size, or what is left above the title if that is less: with
        // the name ending at 36, a year of size 10 gets min(30, 84) = 30.
        const QRectF box(20, top, 725, std::min<qreal>(3 * heading.schoolYearSize, titleTop - top));
        band.addText(box, design.schoolYear.text)
            .setInsets(0, roomForLogo(box, heading.logo))
            .setFontFamily(posterScriptFamily)
            .setFont(heading.schoolYearSize)
            .shrinkToFit(smallestSize(heading.schoolYearSize))
            .setTextColor(design.schoolYear.colour)
            .setAlignment(HAlign::Center, VAlign::Center);
    }
    if (!heading.logo.isNull())
        band.addPicture(logoBox, heading.logo, report::PictureFit::Center);
    // Left 100 as designed, and as far from the right edge, so the title
    // stands in the middle of the sheet.
    const QRectF titleBox(100, titleTop, pageWidth - 200, gridTop - titleTop);
    band.addText(titleBox, design.title.text + u" SINIFI ÖĞRENCİ LİSTESİ"_s)
        .setInsets(0, roomForLogo(titleBox, heading.logo))
        .setFontFamily(posterFontFamily)
        .setFont(heading.titleSize, true)
        .shrinkToFit(smallestSize(heading.titleSize))
        .setTextColor(design.title.colour)
        .setAlignment(HAlign::Center, VAlign::Center);
}

// Shared by the height measurement, the printed caption and the list of missing photographs, so
// all three speak of the same text.
QString captionOf(const store::Rows &students, int row)
{
    return students.textAt(row, u"ogr_no"_s) + u' ' + students.textAt(row, u"ogr_adi"_s) + u' '
        + students.textAt(row, u"ogr_soyadi"_s);
}

// Must match the font settings addStudent gives the caption; otherwise captionHeightFor measures a
// different text from the one printed.
report::TextStyle captionStyle()
{
    report::TextStyle style;
    style.fontFamily = posterFontFamily;
    style.fontSize = captionSize;
    style.bold = true;
    // The floor equals the size, so captions do not shrink; a long one gets more height instead.
    style.shrinkFloor = captionSize;
    return style;
}

// The caption's height for the whole list: as designed while every caption
// fits it, else as tall as the longest needs (the photos above give up as
// much), so that no number or name is cut.
qreal captionHeightFor(const store::Rows &students)
{
    const report::TextStyle style = captionStyle();
    qreal needed = captionHeight;
    for (int row = 0; row < students.recordCount(); ++row)
        needed = std::max(needed, report::heightAtFloor(captionOf(students, row), photoWidth, style));
    // At most 60 units for the caption, which leaves the photograph at least 85 of the 145 they
    // share.
    return std::min<qreal>(needed, photoHeight / 2);
}

// `place` counts from 0 on each page, while `row` counts through the whole class. Place 8 is
// column 2, row 1: left 50 + 2 × 117 = 284, top 200 + 152 = 352.
void addStudent(report::Band &band, int place, const store::Rows &students, int row, const PhotoFolder &photos,
    qreal captionTall, PictureListNotes &notes)
{
    const qreal left = gridLeft + (place % columns) * columnPitch;
    const qreal top = gridTop + (place / columns) * rowPitch;
    const QString number = students.textAt(row, u"ogr_no"_s);
    const QString caption = captionOf(students, row);
    // Photograph and caption together always take 145 units, so a taller caption leaves the row
    // pitch valid.
    const qreal photoTall = photoHeight + captionHeight - captionTall;
    const QRectF box(left, top, photoWidth, photoTall);
    QImage photo;
    // A missing file is noted per student only when a folder was chosen; without a folder the
    // notice says so once for the whole list.
    if (const QString path = photos.find(number); !path.isEmpty())
        photo = readPicture(path, box.size(), notes.unreadablePhotos);
    else if (photos.chosen())
        notes.withoutPhoto << caption;
    // Added even when the photograph is null, so the student keeps a framed cell and the grid has
    // no gap.
    band.addPicture(box, photo, report::PictureFit::Center).setFrame(FrameLine::All, frameWidth, frameColour);
    band.addText(QRectF(left, top + photoTall, photoWidth, captionTall), caption)
        .setFontFamily(posterFontFamily)
        .setFont(captionSize, true)
        .shrinkToFit(captionSize)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(FrameLine::All, frameWidth, frameColour);
}

} // namespace

// These are suggestions, not limits: fontSize takes any whole number from 1 to 200.
QStringList posterFontSizeItems()
{
    QStringList items{u"6"_s};
    for (int size = 8; size <= 32; ++size)
        items << QString::number(size);
    return items;
}

store::Rows pictureListStudents(store::Store &store, const QString &className)
{
    // The rowid settles the order of students with equal numbers, so repeated builds list them
    // alike.
    return store.query(u"select * from ogrenciler where sinif = ? order by ogr_no, rowid"_s, {className});
}

QString photographPath(const QString &folder, const QString &studentNumber)
{
    if (folder.trimmed().isEmpty())
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(studentNumber + u".jpg"_s));
    // A number holding path parts, such as "../102", resolves to another directory and is turned
    // down. Whether the file exists is not checked here.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    return path;
}

PhotoFolder::PhotoFolder(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return;
    // Set before the folder is listed, so a chosen folder without photographs still has its
    // students reported as lacking one.
    m_chosen = true;
    // Of two files of one number, .jpg wins over .jpeg and .jpeg over .png.
    static const QStringList suffixes{u"png"_s, u"jpeg"_s, u"jpg"_s};
    QHash<QString, int> rank;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        // The index is the rank: png 0, jpeg 1, jpg 2, and -1 for other files, which are skipped.
        // With equal ranks, as for 102.jpg and 102.JPG, the first one listed stays.
        const int r = int(suffixes.indexOf(file.suffix().toLower()));
        const QString number = file.completeBaseName();
        if (r >= 0 && rank.value(number, -1) < r) {
            rank.insert(number, r);
            m_files.insert(number, file.absoluteFilePath());
        }
    }
}

QString PhotoFolder::find(const QString &studentNumber) const
{
    // The number must equal the file's base name exactly: 0102.jpg is not found for 102.
    return m_files.value(studentNumber);
}

QString PictureListNotes::message() const
{
    QStringList parts;
    const auto native = [](const QStringList &files) {
        QStringList out;
        for (const QString &file : files)
            out << QDir::toNativeSeparators(file);
        return out.join(u'\n');
    };
    if (!unreadablePictures.isEmpty())
        parts << u"Şu resim okunamadığı için liste onsuz hazırlandı:\n"_s + native(unreadablePictures);
    if (!photoFolderChosen)
        parts << u"Öğrenci resimlerinin klasörü seçilmediği için liste fotoğrafsız hazırlandı."_s;
    // These entries are captions, not paths, so they skip the separator conversion.
    if (!withoutPhoto.isEmpty())
        parts << u"Fotoğrafı klasörde bulunamayan öğrenciler (%1):\n"_s.arg(withoutPhoto.size())
                + withoutPhoto.join(u'\n');
    if (!unreadablePhotos.isEmpty())
        parts << u"Okunamayan öğrenci fotoğrafları (%1), kutuları boş kaldı:\n"_s.arg(unreadablePhotos.size())
                + native(unreadablePhotos);
    return parts.join(u"\n\n"_s);
}

// Decoded straight to the size its box prints at: a phone photograph of
// 4000 × 3000 never stands whole in memory or in the PDF.
QImage readPictureForBox(const QString &file, const QSizeF &box)
{
    QImageReader reader(file);
    // The reader's size and scaled size refer to the picture as stored, before the turn, hence the
    // two transpositions below. The Rotate90 flag is also part of the 270-degree and mirrored
    // quarter turns.
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid()) {
        if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            size.transpose();
        // A picture stored as 4000 × 3000 with a quarter turn counts as 3000 × 4000; in a box of
        // 329 × 375 pixels it becomes 281 × 375, and the reader is given 375 × 281.
        const QSize fitted = size.scaled(printPixels(box), Qt::KeepAspectRatio);
        // Only shrinks: a smaller picture is read at its own size.
        if (fitted.width() < size.width()) {
            if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
                reader.setScaledSize(fitted.transposed());
            else
                reader.setScaledSize(fitted);
        }
    }
    return reader.read();
}

QSize printPixels(const QSizeF &box)
{
    constexpr qreal printDpi = 300;
    // Rounded up so the box never gets less than 300 dots per inch: 105 × 120 units give 329 × 375
    // pixels.
    return QSize(int(std::ceil(box.width() * printDpi / 96)), int(std::ceil(box.height() * printDpi / 96)));
}

PictureListNotes buildPictureList(report::Report &report, const store::Rows &students, const PictureListDesign &design)
{
    PictureListNotes notes;
    // Done before the report is cleared, so a size error leaves the report as it was.
    const Heading heading = readHeading(design, notes.unreadablePictures);
    const PhotoFolder photos(design.photoFolder);
    // A class without students needs no folder, so the notice stays silent about it.
    notes.photoFolderChosen = photos.chosen() || students.isEmpty();
    const qreal captionTall = captionHeightFor(students);

    report.clear();
    // 36 students take one page and 37 take two; an empty class still gets one page with its
    // heading.
    const int pages = std::max(1, (students.recordCount() + studentsPerPage - 1) / studentsPerPage);
    for (int page = 0; page < pages; ++page) {
        report::PageSetup setup;
        // Without margins, band positions count from the paper's edge and the background covers
        // the sheet's full width.
        setup.marginsMm = QMarginsF(0, 0, 0, 0);
        const QSizeF paper = setup.paperSize();
        report::Band &band = report.addPage(setup).addTitleBand(std::min<qreal>(bandHeight, paper.height()));
        addHeading(band, paper.width(), heading, design);
        const int first = page * studentsPerPage;
        const int last = std::min(students.recordCount(), first + studentsPerPage);
        for (int row = first; row < last; ++row)
            addStudent(band, row - first, students, row, photos, captionTall, notes);
    }
    return notes;
}

} // namespace korvel::prints

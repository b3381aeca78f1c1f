#include "prints/PictureList.h"

#include "report/Report.h"
#include "store/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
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
constexpr qreal smallestCaptionSize = 4.5;

// Heading texts keep the size chosen while they fit and shrink down to 8
// points when they do not; a size chosen below 8 never grows.
qreal smallestSize(int chosen)
{
    return std::min<qreal>(chosen, 8);
}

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

QImage readPicture(const QString &file, QStringList &unreadable)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        unreadable << file;
    return picture;
}

QImage readPhotograph(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// What every page of the poster carries above its grid.
struct Heading {
    QImage background;
    QImage logo;
    int schoolNameSize = 0;
    int schoolYearSize = 0;
    int titleSize = 0;
};

Heading readHeading(const PictureListDesign &design, QStringList &unreadable)
{
    Heading heading;
    if (!isBlank(design.backgroundFile))
        heading.background = readPicture(design.backgroundFile, unreadable);
    if (!isBlank(design.schoolName.text) || !isBlank(design.schoolYear.text))
        heading.schoolNameSize = fontSize(design.schoolName, schoolNameSizeBox);
    if (!isBlank(design.schoolYear.text))
        heading.schoolYearSize = fontSize(design.schoolYear, schoolYearSizeBox);
    if (!isBlank(design.logoFile))
        heading.logo = readPicture(design.logoFile, unreadable);
    heading.titleSize = fontSize(design.title, titleSizeBox);
    return heading;
}

void addHeading(report::Band &band, qreal pageWidth, const Heading &heading, const PictureListDesign &design)
{
    if (!heading.background.isNull())
        band.addPicture(QRectF(0, 0, pageWidth, band.height()), heading.background, report::PictureFit::Stretch);
    if (!isBlank(design.schoolName.text)) {
        band.addText(QRectF(20, 10, 750, 3 * heading.schoolNameSize), design.schoolName.text)
            .setFontFamily(posterFontFamily)
            .setFont(heading.schoolNameSize)
            .shrinkToFit(smallestSize(heading.schoolNameSize))
            .setTextColor(design.schoolName.colour)
            .setAlignment(HAlign::Center, VAlign::Center);
    }
    if (!isBlank(design.schoolYear.text)) {
        band.addText(QRectF(20, 3 * heading.schoolNameSize, 725, 3 * heading.schoolYearSize), design.schoolYear.text)
            .setFontFamily(posterScriptFamily)
            .setFont(heading.schoolYearSize)
            .shrinkToFit(smallestSize(heading.schoolYearSize))
            .setTextColor(design.schoolYear.colour)
            .setAlignment(HAlign::Center, VAlign::Center);
    }
    if (!heading.logo.isNull())
        band.addPicture(QRectF(625, 50, 150, 150), heading.logo, report::PictureFit::Center);
    // Left 100 as designed, and as far from the right edge, so the title
    // stands in the middle of the sheet.
    band.addText(QRectF(100, 120, pageWidth - 200, 100), design.title.text + u" SINIFI ÖĞRENCİ LİSTESİ"_s)
        .setFontFamily(posterFontFamily)
        .setFont(heading.titleSize, true)
        .shrinkToFit(smallestSize(heading.titleSize))
        .setTextColor(design.title.colour)
        .setAlignment(HAlign::Center, VAlign::Center);
}

void addStudent(report::Band &band, int place, const store::Rows &students, int row, const QString &photoFolder)
{
    const qreal left = gridLeft + (place % columns) * columnPitch;
    const qreal top = gridTop + (place / columns) * rowPitch;
    const QString number = students.textAt(row, u"ogr_no"_s);
    band.addPicture(QRectF(left, top, photoWidth, photoHeight), readPhotograph(photographPath(photoFolder, number)),
            report::PictureFit::Center)
        .setFrame(FrameLine::All, frameWidth, frameColour);
    const QString caption
        = number + u' ' + students.textAt(row, u"ogr_adi"_s) + u' ' + students.textAt(row, u"ogr_soyadi"_s);
    band.addText(QRectF(left, top + photoHeight, photoWidth, captionHeight), caption)
        .setFontFamily(posterFontFamily)
        .setFont(captionSize, true)
        .shrinkToFit(smallestCaptionSize)
        .setAlignment(HAlign::Left, VAlign::Center)
        .setFrame(FrameLine::All, frameWidth, frameColour);
}

} // namespace

QStringList posterFontSizeItems()
{
    QStringList items{u"6"_s};
    for (int size = 8; size <= 32; ++size)
        items << QString::number(size);
    return items;
}

store::Rows pictureListStudents(store::Store &store, const QString &className)
{
    return store.query(u"select * from ogrenciler where sinif = ? order by ogr_no, rowid"_s, {className});
}

QString photographPath(const QString &folder, const QString &studentNumber)
{
    if (folder.trimmed().isEmpty())
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(studentNumber + u".jpg"_s));
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    return path;
}

QStringList buildPictureList(report::Report &report, const store::Rows &students, const PictureListDesign &design)
{
    QStringList unreadable;
    const Heading heading = readHeading(design, unreadable);

    report.clear();
    const int pages = std::max(1, (students.recordCount() + studentsPerPage - 1) / studentsPerPage);
    for (int page = 0; page < pages; ++page) {
        report::PageSetup setup;
        setup.marginsMm = QMarginsF(0, 0, 0, 0);
        const QSizeF paper = setup.paperSize();
        report::Band &band = report.addPage(setup).addTitleBand(std::min<qreal>(bandHeight, paper.height()));
        addHeading(band, paper.width(), heading, design);
        const int first = page * studentsPerPage;
        const int last = std::min(students.recordCount(), first + studentsPerPage);
        for (int row = first; row < last; ++row)
            addStudent(band, row - first, students, row, design.photoFolder);
    }
    return unreadable;
}

} // namespace korvel::prints

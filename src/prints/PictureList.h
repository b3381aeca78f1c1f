#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::prints {

// The picture student list: a poster of a class built in code, the school's
// name, year and logo at the top, and a grid of the students' photographs
// six to a row, each with number and name below. A class past 36 students
// goes on over further pages, each with the same heading.

// The font sizes the size lists offer (no 7).
QStringList posterFontSizeItems();

// A heading text of the poster with the size typed into its size box.
struct PosterText
{
    QString text;
    QString size; // as typed; read only when the text is printed
    QColor colour = Qt::black;
};

struct PictureListDesign
{
    PosterText schoolName;
    PosterText schoolYear;
    PosterText title; // the class name; its size and colour are the title's
    QString logoFile;
    QString backgroundFile;
    QString photoFolder;
};

// The class's students, every column, by school number.
store::Rows pictureListStudents(store::Store &store, const QString &className);

// <folder>/<school number>.jpg, or empty text when the number would lead
// out of the folder.
QString photographPath(const QString &folder, const QString &studentNumber);

// The photographs of a folder by school number, whatever the case of their
// extension, as cameras and phones write them: 102.jpg, 102.JPG, 102.jpeg,
// 102.png. The folder is listed once.
class PhotoFolder
{
public:
    explicit PhotoFolder(const QString &folder);
    bool chosen() const { return m_chosen; }
    // The photograph of the number; empty text when there is none.
    QString find(const QString &studentNumber) const;

private:
    bool m_chosen = false;
    QHash<QString, QString> m_files; // school number -> path
};

// What the user is told once the poster is built: each list apart.
struct PictureListNotes
{
    QStringList unreadablePictures; // background and logo, left out
    bool photoFolderChosen = true;
    QStringList withoutPhoto; // "101 ALİ KAYA": no photograph in the folder
    QStringList unreadablePhotos; // photograph files found that could not be read

    // The one Turkish notice; empty when there is nothing to say.
    QString message() const;
};

// Builds the poster into the report (emptied first). A size box that does
// not hold a whole number from 1 to 200 stops the build with a Turkish error
// naming the box. Every picture is read at the resolution its box prints at
// (300 dots per inch), however large its file. Pictures that could not be
// read and students without a photograph are left out and returned.
PictureListNotes buildPictureList(report::Report &report, const store::Rows &students, const PictureListDesign &design);

// A picture file decoded straight to the size its box prints at (printPixels),
// turned as its camera says; a null image when it cannot be read.
QImage readPictureForBox(const QString &file, const QSizeF &box);

// The pixel size a box of this many report units prints at 300 dots per inch.
QSize printPixels(const QSizeF &box);

// The families that stand in for the poster's "Calibre" and "Lucida
// Handwriting": Carlito (metric-compatible with Calibri) and Z003 (URW's
// chancery script), both with the Turkish letters.
inline const QString posterFontFamily = QStringLiteral("Carlito");
inline const QString posterScriptFamily = QStringLiteral("Z003");

// The names of the three size boxes, as the error names them.
inline const QString schoolNameSizeBox = QStringLiteral("Okul Adı Yazı Boyutu");
inline const QString schoolYearSizeBox = QStringLiteral("Eğitim - Öğretim Yılı Yazı Boyutu");
inline const QString titleSizeBox = QStringLiteral("Sınıf Yazı Boyutu");

} // namespace korvel::prints

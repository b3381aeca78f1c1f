#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace korvel::report {
class Report;
}

namespace korvel::prints {

// The items of `logo_hizalama`.
QStringList logoAlignmentItems();

// The picture objects that take the logo: "Solda" the left one (Picture2),
// "Sağda" the right one (Picture1), "Her iki Yanda" both.
QStringList logoPictures(const QString &alignment);

// The picture of a chosen logo file; a file that is no picture is refused
// with a message naming it.
QImage readLogo(const QString &path);

// Puts the picture into the named object of a template just loaded; a
// template without that object is refused with a message naming both.
void putPicture(report::Report &report, const QString &templateFile, const QString &objectName, const QImage &picture);

} // namespace korvel::prints

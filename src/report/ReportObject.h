#pragma once

#include "report/Style.h"

#include <QImage>
#include <QRectF>
#include <QString>

namespace korvel::report {

enum class ObjectKind { Text, Picture, Rectangle, DocumentView };

// One object of a band. Its box is in 1/96 inch, relative to the band's top-left.
// The setters return the object so that code can build it in one expression:
//   band.addText({0, 0, 725, 30}, title).setFont(14).setAlignment(HAlign::Center, VAlign::Center)
//       .setFrame(FrameLine::Left | FrameLine::Right | FrameLine::Top);
struct ReportObject
{
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF box;
    bool visible = true;

    // Text: may refer to variables and data-set fields as [name].
    QString text;
    TextStyle style;
    // All kinds: frame lines and fill (an invalid colour fills nothing).
    Frame frame;
    QColor fill;
    // Picture.
    QImage picture;
    PictureFit fit = PictureFit::Stretch;
    // Document view: the path of the embedded document (.doc, .docx, ...).
    QString document;

    ReportObject &hide();
    ReportObject &setHeight(qreal height);
    ReportObject &setPicture(const QImage &image);
    // Loads the picture from a file; a file that cannot be read raises a
    // Turkish error naming it.
    ReportObject &setPicture(const QString &filePath);
    ReportObject &setFit(PictureFit pictureFit);
    ReportObject &embedDocument(const QString &filePath);

    ReportObject &setFont(qreal pointSize, bool isBold = false);
    ReportObject &setFontFamily(const QString &family);
    ReportObject &setTextColor(const QColor &colour);
    ReportObject &setAlignment(HAlign h, VAlign v = VAlign::Top);
    ReportObject &setFrame(FrameLines lines, qreal width = 1, const QColor &colour = Qt::black);
    ReportObject &setFill(const QColor &colour);
    ReportObject &setLineSpacing(qreal spacing);
    ReportObject &setWordWrap(bool wrap);
    // The text shrinks to fit its box, down to this many points (TextFit.h).
    ReportObject &shrinkToFit(qreal floorPointSize);
    ReportObject &setInsets(qreal left, qreal right);
};

} // namespace korvel::report

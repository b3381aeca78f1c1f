/*
 * Setters that store a value in the object and return it, so calls can be chained while a design
 * is built or a template adjusted. Nothing is laid out here: preparation later copies these fields
 * into primitives. Only loading a picture from a path touches a file and raises an error itself.
 */
#include "report/ReportObject.h"

#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

// The object stays in its band and can still be found by name; layout skips it, both when placing
// and when measuring a growing row.
ReportObject &ReportObject::hide()
{
    visible = false;
    return *this;
}

// The top stays and the bottom moves: a box from 10 to 30 set to 50 ends at 60.
ReportObject &ReportObject::setHeight(qreal height)
{
    box.setHeight(height);
    return *this;
}

ReportObject &ReportObject::setPicture(const QImage &image)
{
    picture = image;
    return *this;
}

ReportObject &ReportObject::setPicture(const QString &filePath)
{
    QImageReader reader(filePath);
    // Applies the orientation stored in the image file, so a photo taken sideways comes out
    // upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error(
            u"\"%1\" resmi okunamadı: %2"_s.arg(QFileInfo(filePath).fileName(), reader.errorString()).toStdString());
    }
    // Reached only after a successful read; on failure the earlier picture stays.
    picture = std::move(image);
    return *this;
}

ReportObject &ReportObject::setFit(PictureFit pictureFit)
{
    fit = pictureFit;
    return *this;
}

// Only the path is kept. The file is not opened here, so a wrong path raises nothing at this
// point; conversion belongs to Report::prepare.
ReportObject &ReportObject::embedDocument(const QString &filePath)
{
    document = filePath;
    return *this;
}

// Writes the weight every time, so a call giving only a size also resets bold to the parameter's
// default.
ReportObject &ReportObject::setFont(qreal pointSize, bool isBold)
{
    style.fontSize = pointSize;
    style.bold = isBold;
    return *this;
}

ReportObject &ReportObject::setFontFamily(const QString &family)
{
    style.fontFamily = family;
    return *this;
}

ReportObject &ReportObject::setTextColor(const QColor &colour)
{
    style.color = colour;
    return *this;
}

ReportObject &ReportObject::setAlignment(HAlign h, VAlign v)
{
    style.hAlign = h;
    style.vAlign = v;
    return *this;
}

// Replaces the whole frame; lines set by an earlier call are not kept.
ReportObject &ReportObject::setFrame(FrameLines lines, qreal width, const QColor &colour)
{
    frame = Frame{lines, width, colour};
    return *this;
}

ReportObject &ReportObject::setFill(const QColor &colour)
{
    fill = colour;
    return *this;
}

ReportObject &ReportObject::setLineSpacing(qreal spacing)
{
    style.lineSpacing = spacing;
    return *this;
}

ReportObject &ReportObject::setWordWrap(bool wrap)
{
    style.wordWrap = wrap;
    return *this;
}

// Zero or less turns fitting off. A positive floor also lets the text make its row taller in a
// growing data band.
ReportObject &ReportObject::shrinkToFit(qreal floorPointSize)
{
    style.shrinkFloor = floorPointSize;
    return *this;
}

ReportObject &ReportObject::setInsets(qreal left, qreal right)
{
    style.insetLeft = left;
    style.insetRight = right;
    return *this;
}

} // namespace korvel::report

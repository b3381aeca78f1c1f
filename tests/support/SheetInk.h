#pragma once

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>

namespace korvel::testing {

// Whether any pixel of the area is darker than light grey.
inline bool inkIn(const QImage &image, const QRect &area)
{
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            if (qGray(image.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

// Ink inside the area, and none on any side of it (2 pixels of slack).
inline void expectInkOnlyInside(const QImage &sheet, const QRect &inside)
{
    EXPECT_TRUE(inkIn(sheet, inside));
    EXPECT_FALSE(inkIn(sheet, QRect(0, 0, sheet.width(), inside.top() - 2)));
    EXPECT_FALSE(inkIn(sheet, QRect(0, inside.bottom() + 2, sheet.width(), sheet.height())));
    EXPECT_FALSE(inkIn(sheet, QRect(0, 0, inside.left() - 2, sheet.height())));
    EXPECT_FALSE(inkIn(sheet, QRect(inside.right() + 2, 0, sheet.width(), sheet.height())));
}

// The number of form XObjects a PDF file holds.
inline int formXObjects(const QString &pdfPath)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(pdfPath).constData());
    int forms = 0;
    for (QPDFObjectHandle &object : pdf.getAllObjects()) {
        if (object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            ++forms;
    }
    return forms;
}

} // namespace korvel::testing

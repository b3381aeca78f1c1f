/*
 * Offers a fixed set of named colours in a combo box. Each item carries its QColor as data, and
 * chosenColour reads that data, so names can change without affecting the result.
 */
#include "prints/windows/ColourList.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

struct NamedColour
{
    QString name;
    QColor colour;
};

const QList<NamedColour> &namedColours()
{
    // Built on first use and shared by all later lists. The order is the order on screen, and
    // black must stay first because colourList selects index 0.
    static const QList<NamedColour> colours = {
        {u"Siyah"_s, QColor(0, 0, 0)},
        {u"Beyaz"_s, QColor(255, 255, 255)},
        {u"Kırmızı"_s, QColor(220, 0, 0)},
        {u"Bordo"_s, QColor(128, 0, 0)},
        {u"Turuncu"_s, QColor(247, 148, 30)},
        {u"Sarı"_s, QColor(255, 215, 0)},
        {u"Yeşil"_s, QColor(0, 128, 0)},
        {u"Açık Yeşil"_s, QColor(0, 255, 0)},
        {u"Mavi"_s, QColor(0, 90, 200)},
        {u"Lacivert"_s, QColor(0, 0, 128)},
        {u"Açık Mavi"_s, QColor(0, 176, 240)},
        {u"Mor"_s, QColor(112, 48, 160)},
        {u"Pembe"_s, QColor(255, 105, 180)},
        {u"Kahverengi"_s, QColor(128, 64, 0)},
        {u"Gri"_s, QColor(128, 128, 128)},
        {u"Gümüş"_s, QColor(192, 192, 192)},
    };
    return colours;
}

QPixmap swatch(const QColor &colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel beyond the given width and height, so 15 covers the
    // 16-pixel picture to its edge. The frame keeps white visible on a white background.
    painter.drawRect(0, 0, 15, 15);
    return picture;
}

} // namespace

QComboBox *colourList(const QString &objectName, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    for (const NamedColour &c : namedColours())
        list->addItem(swatch(c.colour), c.name, c.colour);
    list->setCurrentIndex(0);
    return list;
}

QColor chosenColour(const QComboBox *list)
{
    // With nothing selected the data is an empty QVariant, and the result is an invalid QColor.
    return list->currentData().value<QColor>();
}

} // namespace korvel::prints

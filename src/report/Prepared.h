#pragma once

#include "report/PageSetup.h"
#include "report/Style.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

namespace korvel::documents {
class Library;
}

namespace korvel::report {

enum class PrimitiveKind { Text, Picture, Rectangle, DocumentView };

// One positioned thing on a prepared sheet. The box is in 1/96 inch from the
// top-left of the page's printable area (inside the margins); texts are final,
// with every [name] already replaced.
struct Primitive
{
    PrimitiveKind kind = PrimitiveKind::Text;
    QString name;
    QRectF box;
    QString text;
    // A text that shrinks to fit: the lines as set, at style.fontSize, which
    // is then the size fitted; empty for a text wrapped as it is drawn.
    QStringList lines;
    bool textCut = false; // it did not fit even at its floor: it ends in "…"
    TextStyle style;
    Frame frame;
    QColor fill;
    QImage picture;
    PictureFit fit = PictureFit::Stretch;
    // Document view: the source document; empty draws an empty view.
    QString document;
};

struct PreparedPage
{
    PageSetup setup;
    QList<Primitive> primitives;

    // The primitives of this sheet named so, in drawing order.
    QList<const Primitive *> named(const QString &name) const;
    // The first text primitive whose text is exactly this; nullptr when none.
    const Primitive *findText(const QString &text) const;
};

// The sheets a preparation produced, and the converted documents they show.
// A copy shares the documents, so a preview window can outlive the report.
struct PreparedReport
{
    QList<PreparedPage> pages;
    std::shared_ptr<documents::Library> documents;
    // One Turkish message per document that could not be shown (its view
    // stays empty), per object that lies outside the printable area, per
    // text cut to fit its box and per text set below 6 points, each naming its
    // sheet.
    QStringList problems;

    int pageCount() const { return int(pages.size()); }
};

} // namespace korvel::report

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

namespace Poppler {
class Document;
class Page;
} // namespace Poppler

namespace korvel::documents {

// Page 1 of a PDF, drawn as vectors through Poppler's painter backend.
class FirstPage
{
public:
    // nullptr when the file is not a readable PDF with at least one page.
    static std::unique_ptr<FirstPage> load(const QString &pdfPath);
    ~FirstPage();

    const QString &pdfPath() const { return m_pdfPath; }
    // In PDF points.
    QSizeF size() const;
    // Of the whole document: the pages after the first are never drawn.
    int pageCount() const;
    // The part of the box the page fills: scaled to fit, aspect kept, centred.
    QRectF fitted(const QRectF &box) const;
    // Draws the page into the box (in the painter's current units).
    void draw(QPainter &painter, const QRectF &box) const;

private:
    FirstPage(QString pdfPath, std::unique_ptr<Poppler::Document> document);

    QString m_pdfPath;
    std::unique_ptr<Poppler::Document> m_document;
    std::unique_ptr<Poppler::Page> m_page;
};

// A box of the given aspect (width / height) fitted inside the box, centred.
QRectF fitInside(const QSizeF &content, const QRectF &box);

} // namespace korvel::documents

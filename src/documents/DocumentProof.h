#pragma once

#include <QImage>
#include <QString>

namespace korvel::documents {

class Converter;

// What filing shows of a document before it is filed: converted at once, its
// number of pages and page 1 as a small picture.
struct DocumentProof
{
    QString problem; // Turkish, names the file; empty when it converts
    int pageCount = 0;
    QImage firstPage;
};

// Converts the document (one LibreOffice call unless cached) and reads the
// result. A picture `pictureWidth` pixels wide.
DocumentProof proofOf(Converter &converter, const QString &document, int pictureWidth = 160);

} // namespace korvel::documents

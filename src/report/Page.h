#pragma once

#include "report/PageSetup.h"
#include "report/ReportObject.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <deque>

namespace korvel::report {

enum class BandKind {
    Title, // printed once, at the top of the first sheet of its page
    PageHeader, // printed at the top of every sheet of its page (or of every later one)
    PageFooter, // printed at the bottom of every sheet of its page
    Data, // printed once per row of its data set
};

// A horizontal strip of a page. Bands of a page are stacked in the order they
// were added. A band whose height is 0 takes the height of its lowest object.
class Band
{
public:
    Band(BandKind kind, qreal height, QString dataSet = {});

    BandKind kind() const { return m_kind; }
    // The data set a data band runs over.
    const QString &dataSet() const { return m_dataSet; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }
    // A page header that leaves the first sheet to the title band repeats
    // only on the sheets a data band runs over to.
    bool onFirstSheet() const { return m_onFirstSheet; }
    void setOnFirstSheet(bool print) { m_onFirstSheet = print; }
    // A data band that grows: a row whose text would be cut at its shrink
    // floor is made as much taller as that text needs, and so are the
    // objects that reach down to the band's bottom (the row's cells).
    bool grows() const { return m_grows; }
    void setGrows(bool grows) { m_grows = grows; }
    // The stated height, or the bottom of the lowest visible object when none is set.
    qreal effectiveHeight() const;

    ReportObject &addText(const QRectF &box, const QString &text);
    ReportObject &addPicture(const QRectF &box, const QImage &image, PictureFit fit = PictureFit::Stretch);
    ReportObject &addRectangle(const QRectF &box, FrameLines lines = FrameLine::All);
    ReportObject &addDocumentView(const QRectF &box, const QString &documentPath = {});
    ReportObject &add(ReportObject object);

    // Objects stay where they are: references handed out remain valid.
    std::deque<ReportObject> &objects() { return m_objects; }
    const std::deque<ReportObject> &objects() const { return m_objects; }

private:
    BandKind m_kind;
    qreal m_height;
    bool m_onFirstSheet = true;
    bool m_grows = false;
    QString m_dataSet;
    std::deque<ReportObject> m_objects;
};

// A page of the design. It gives one sheet, or more when its data band runs
// past the printable area.
class Page
{
public:
    explicit Page(PageSetup setup = {});

    PageSetup &setup() { return m_setup; }
    const PageSetup &setup() const { return m_setup; }

    Band &addTitleBand(qreal height = 0);
    Band &addPageHeaderBand(qreal height = 0);
    Band &addPageFooterBand(qreal height = 0);
    Band &addDataBand(const QString &dataSet, qreal height = 0);

    // Variables of this page alone, taking the place of the report's own of
    // the same name: a copy of a page can print other values.
    void setVariable(const QString &name, const QString &text) { m_variables.insert(name, text); }
    const QHash<QString, QString> &variables() const { return m_variables; }

    std::deque<Band> &bands() { return m_bands; }
    const std::deque<Band> &bands() const { return m_bands; }

private:
    PageSetup m_setup;
    std::deque<Band> m_bands;
    QHash<QString, QString> m_variables;
};

} // namespace korvel::report

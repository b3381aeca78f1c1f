/*
 * Turns design pages and their data into positioned sheets by running PageLayout twice over every
 * page: once to count sheets, once to fill the output with the total known. run() walks the bands
 * in design order, startSheet places the headers, finishSheet the footers, and place() moves m_y
 * down by each band's height. Both passes must break at the same rows, so anything that decides a
 * height has to come out the same with and without an output list.
 */
#include "report/Preparer.h"

#include "report/TextFill.h"
#include "report/TextFit.h"

#include <algorithm>
#include <cmath>

namespace korvel::report {

namespace {

// Has no default case, so a compiler can warn when a kind is added; a value outside the cases
// becomes Text.
PrimitiveKind primitiveKind(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Picture:
        return PrimitiveKind::Picture;
    case ObjectKind::Rectangle:
        return PrimitiveKind::Rectangle;
    case ObjectKind::DocumentView:
        return PrimitiveKind::DocumentView;
    case ObjectKind::Text:
        break;
    }
    return PrimitiveKind::Text;
}

// Works on its own copy: a page's variable replaces the report's variable of the same name for
// that page only.
QHash<QString, QString> variablesOf(const Page &page, QHash<QString, QString> variables)
{
    for (auto it = page.variables().cbegin(); it != page.variables().cend(); ++it)
        variables.insert(it.key(), it.value());
    return variables;
}

// Lays one page of the design out on sheets. Without an output list it only
// counts them: band heights depend on texts only in growing data bands, whose
// rows the count measures the same way, so the count is known before the
// first sheet says "Sayfa 1 / N".
class PageLayout
{
public:
    // The page and data sets are held by reference and must outlive the layout. A null output list
    // makes it a counting pass.
    PageLayout(const Page &page, const QHash<QString, QString> &variables, const QHash<QString, store::Rows> &dataSets,
        QList<PreparedPage> *out, int pageCount)
        : m_page(page)
        , m_variables(variablesOf(page, variables))
        , m_dataSets(dataSets)
        , m_out(out)
        , m_pageCount(pageCount)
        , m_height(page.setup().printableRect().height())
    {
    }

    int run()
    {
        // Opened before any band is looked at, so a page whose data has no rows still gives one
        // sheet.
        startSheet(true);
        for (const Band &band : m_page.bands()) {
            switch (band.kind()) {
            case BandKind::Title:
                place(band, FillSource{&m_variables});
                break;
            case BandKind::Data:
                runData(band);
                break;
            // Skipped here because startSheet and finishSheet place them on each sheet.
            case BandKind::PageHeader:
            case BandKind::PageFooter:
                break;
            }
        }
        finishSheet();
        return m_sheets;
    }

private:
    void runData(const Band &band)
    {
        // A band whose data set was not supplied prints nothing and raises no error.
        const auto rows = m_dataSets.constFind(band.dataSet());
        if (rows == m_dataSets.constEnd())
            return;
        for (int row = 0; row < rows->recordCount(); ++row) {
            const FillSource source{&m_variables, &*rows, row};
            const qreal height = band.grows() ? grownHeight(band, source) : band.effectiveHeight();
            // Breaks only when something already stands below the headers; otherwise a row taller
            // than a sheet would leave a sheet with headers and footers alone. With headers to 50,
            // a bottom of 1000 and rows of 300, three rows reach 950 and the fourth starts a new
            // sheet.
            if (m_y + height > m_bottom && m_y > m_headerHeight) {
                finishSheet();
                startSheet(false);
            }
            place(band, source, height);
        }
    }

    // The height of one row of a growing band: tall enough for every text
    // of the row that would be cut at its floor in the stated height.
    qreal grownHeight(const Band &band, const FillSource &source) const
    {
        const qreal stated = band.effectiveHeight();
        qreal height = stated;
        for (const ReportObject &object : band.objects()) {
            if (!object.visible || object.kind != ObjectKind::Text || object.style.shrinkFloor <= 0)
                continue;
            // The source has no sheet number yet, as place() sets it later; both passes therefore
            // measure the same text.
            const QString text = fillText(object.text, source);
            if (text.isEmpty() || !fitText(text, object.box, object.style).cut)
                continue;
            // Keeps the gap under the text. In a band of 20, a text from 2 to 20 that needs 40 at
            // its floor makes the row 2 + 40 + 0 = 42.
            const qreal below = stated - object.box.bottom();
            height = std::max(height, object.box.top() + heightAtFloor(text, object.box.width(), object.style) + below);
        }
        return height;
    }

    // Footer heights are taken off first so that m_bottom is final before any row is tested
    // against it; the headers then stack from the top.
    void startSheet(bool first)
    {
        m_sheet = PreparedPage{m_page.setup(), {}};
        m_y = 0;
        m_bottom = m_height;
        for (const Band &band : m_page.bands()) {
            if (band.kind() == BandKind::PageFooter)
                m_bottom -= band.effectiveHeight();
        }
        for (const Band &band : m_page.bands()) {
            if (band.kind() == BandKind::PageHeader && (!first || band.onFirstSheet()))
                place(band, FillSource{&m_variables});
        }
        // Remembered so that runData can tell a sheet holding only headers from one with content.
        m_headerHeight = m_y;
    }

    void finishSheet()
    {
        // Footers start at the reserved space however little the sheet holds, and several stack
        // downwards in design order.
        m_y = m_bottom;
        for (const Band &band : m_page.bands()) {
            if (band.kind() == BandKind::PageFooter)
                place(band, FillSource{&m_variables});
        }
        // The moved sheet is not used again until startSheet assigns a new one.
        if (m_out)
            m_out->append(std::move(m_sheet));
        ++m_sheets;
    }

    // A band taller than stated (a grown row) stretches the objects that
    // reach its stated bottom.
    void place(const Band &band, FillSource source, qreal height = -1)
    {
        const qreal stated = band.effectiveHeight();
        if (height < 0)
            height = stated;
        // A counting pass skips only the primitives; m_y below advances in both passes, which
        // keeps the breaks equal.
        if (m_out) {
            // The current sheet joins the list only in finishSheet, hence + 1. The list is shared
            // by all design pages, so numbers run on from one page to the next.
            source.page = int(m_out->size()) + 1;
            source.pageCount = m_pageCount;
            for (const ReportObject &object : band.objects()) {
                if (object.visible)
                    m_sheet.primitives.append(primitiveOf(object, source, height - stated, stated));
            }
        }
        m_y += height;
    }

    Primitive primitiveOf(
        const ReportObject &object, const FillSource &source, qreal grown = 0, qreal bandBottom = 0) const
    {
        Primitive p;
        p.kind = primitiveKind(object.kind);
        p.name = object.name;
        p.box = object.box.translated(0, m_y);
        // Compared with a tolerance because positions are floating point. In the row grown from 20
        // to 42, the text ending at 20 gains 22 and becomes 40 high, while an object ending higher
        // keeps its size.
        if (grown > 0 && std::abs(object.box.bottom() - bandBottom) < 0.01)
            p.box.setBottom(p.box.bottom() + grown);
        p.style = object.style;
        if (object.kind == ObjectKind::Text) {
            p.text = fillText(object.text, source);
            if (object.style.shrinkFloor > 0 && !p.text.isEmpty()) {
                // Fitted after the stretch, so a grown row's text gets the taller box. The size
                // found replaces the design's in this copy of the style only.
                FittedText fitted = fitText(p.text, p.box, p.style);
                p.style.fontSize = fitted.fontSize;
                p.lines = std::move(fitted.lines);
                p.textCut = fitted.cut;
            }
        }
        p.frame = object.frame;
        p.fill = object.fill;
        p.picture = object.picture;
        p.fit = object.fit;
        p.document = object.document;
        return p;
    }

    const Page &m_page;
    const QHash<QString, QString> m_variables;
    const QHash<QString, store::Rows> &m_dataSets;
    QList<PreparedPage> *m_out;
    const int m_pageCount;
    const qreal m_height;
    PreparedPage m_sheet;
    // Where the next band goes, from the top of the printable area.
    qreal m_y = 0;
    // Where the footers begin; rows must end at or above it.
    qreal m_bottom = 0;
    qreal m_headerHeight = 0;
    int m_sheets = 0;
};

} // namespace

QList<PreparedPage> preparePages(const std::deque<Page> &pages, const QHash<QString, QString> &variables,
    const QHash<QString, store::Rows> &dataSets)
{
    int pageCount = 0;
    // Sums over all design pages first, since a text on the first sheet may print the total. The
    // count passed is 0 because this pass builds no text.
    for (const Page &page : pages)
        pageCount += PageLayout(page, variables, dataSets, nullptr, 0).run();
    QList<PreparedPage> out;
    for (const Page &page : pages)
        PageLayout(page, variables, dataSets, &out, pageCount).run();
    return out;
}

} // namespace korvel::report

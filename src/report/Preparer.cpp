#include "report/Preparer.h"

#include "report/TextFill.h"

namespace korvel::report {

namespace {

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

class PageLayout
{
public:
    PageLayout(const Page &page, const QHash<QString, QString> &variables,
               const QHash<QString, store::Rows> &dataSets, QList<PreparedPage> &out)
        : m_page(page)
        , m_variables(variables)
        , m_dataSets(dataSets)
        , m_out(out)
        , m_height(page.setup().printableRect().height())
    {
    }

    void run()
    {
        startSheet();
        for (const Band &band : m_page.bands()) {
            switch (band.kind()) {
            case BandKind::Title:
                place(band, FillSource{&m_variables});
                break;
            case BandKind::Data:
                runData(band);
                break;
            case BandKind::PageHeader:
                break;
            }
        }
        m_out.append(std::move(m_sheet));
    }

private:
    void runData(const Band &band)
    {
        const auto rows = m_dataSets.constFind(band.dataSet());
        if (rows == m_dataSets.constEnd())
            return;
        const qreal height = band.effectiveHeight();
        for (int row = 0; row < rows->recordCount(); ++row) {
            if (m_y + height > m_height && m_y > m_headerHeight) {
                m_out.append(std::move(m_sheet));
                startSheet();
            }
            place(band, FillSource{&m_variables, &*rows, row});
        }
    }

    void startSheet()
    {
        m_sheet = PreparedPage{m_page.setup(), {}};
        m_y = 0;
        for (const Band &band : m_page.bands()) {
            if (band.kind() == BandKind::PageHeader)
                place(band, FillSource{&m_variables});
        }
        m_headerHeight = m_y;
    }

    void place(const Band &band, const FillSource &source)
    {
        for (const ReportObject &object : band.objects()) {
            if (!object.visible)
                continue;
            Primitive p;
            p.kind = primitiveKind(object.kind);
            p.name = object.name;
            p.box = object.box.translated(0, m_y);
            if (object.kind == ObjectKind::Text)
                p.text = fillText(object.text, source);
            p.style = object.style;
            p.frame = object.frame;
            p.fill = object.fill;
            p.picture = object.picture;
            p.fit = object.fit;
            p.document = object.document;
            m_sheet.primitives.append(std::move(p));
        }
        m_y += band.effectiveHeight();
    }

    const Page &m_page;
    const QHash<QString, QString> &m_variables;
    const QHash<QString, store::Rows> &m_dataSets;
    QList<PreparedPage> &m_out;
    const qreal m_height;
    PreparedPage m_sheet;
    qreal m_y = 0;
    qreal m_headerHeight = 0;
};

} // namespace

QList<PreparedPage> preparePages(const std::deque<Page> &pages,
                                 const QHash<QString, QString> &variables,
                                 const QHash<QString, store::Rows> &dataSets)
{
    QList<PreparedPage> out;
    for (const Page &page : pages)
        PageLayout(page, variables, dataSets, out).run();
    return out;
}

} // namespace korvel::report

/*
 * Finds the places that matter on a prepared control-list sheet and moves them through a
 * QDataStream. readSheetLayout looks up the QR code and corner marks by object name and the
 * signature column by its caption, then takes the empty text boxes below that caption as cells. It
 * leaves code and firstSeat as the caller had them. The two stream operators handle the same
 * fields in the same order, so a change to one needs the same change to the other.
 */
#include "attendance/SheetLayout.h"

#include "prints/ControlLists.h"
#include "report/Prepared.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

// The column the students sign in.
const QString signatureCaption = u"GİRDİ"_s;
const QString hallCaption = u"Salon: "_s;
const QString sheetCaption = u"Sayfa "_s;
// The sheet's number stands at the right of its footer line.
constexpr qreal sheetNumberWidth = 110;
// Edges less than this many report units apart count as the same edge.
constexpr qreal sameEdge = 0.5;

bool sameColumn(const QRectF &a, const QRectF &b)
{
    return std::abs(a.left() - b.left()) < sameEdge && std::abs(a.width() - b.width()) < sameEdge;
}

} // namespace

const std::array<QString, 4> &cornerMarkNames()
{
    static const std::array<QString, 4> names{
        u"kose_sol_ust"_s, u"kose_sag_ust"_s, u"kose_sol_alt"_s, u"kose_sag_alt"_s};
    return names;
}

// Also false when the signature caption is missing. By then qrBox and the marks may already be
// overwritten, so a layout that came back false is not to be used.
bool readSheetLayout(const report::PreparedPage &sheet, SheetLayout &layout)
{
    const QList<const report::Primitive *> qr = sheet.named(prints::sheetCodeObject);
    if (qr.isEmpty())
        return false;
    layout.qrBox = qr.front()->box;
    for (std::size_t i = 0; i < cornerMarkNames().size(); ++i) {
        const QList<const report::Primitive *> mark = sheet.named(cornerMarkNames()[i]);
        if (mark.isEmpty())
            return false;
        layout.marks[i] = mark.front()->box.center();
    }
    const report::Primitive *caption = sheet.findText(signatureCaption);
    if (!caption)
        return false;
    // Gathered in a pass of their own, because a tick square may come after its cell in the
    // sheet's list.
    QList<const report::Primitive *> rectangles;
    layout.hallBox = {};
    layout.sheetBox = {};
    for (const report::Primitive &p : sheet.primitives) {
        if (p.kind == report::PrimitiveKind::Rectangle && p.name.isEmpty())
            rectangles.append(&p);
        if (p.kind != report::PrimitiveKind::Text)
            continue;
        if (p.text.startsWith(hallCaption) && layout.hallBox.isEmpty())
            layout.hallBox = p.box;
        if (p.text.startsWith(sheetCaption) && p.text.contains(u" / "_s) && layout.sheetBox.isEmpty()) {
            layout.sheetBox = p.box;
            // A right-aligned box keeps its last 110 units: one from 0 to 500 becomes 390 to 500.
            if (p.style.hAlign == report::HAlign::Right && p.box.width() > sheetNumberWidth)
                layout.sheetBox.setLeft(p.box.right() - sheetNumberWidth);
        }
    }
    layout.cells.clear();
    for (const report::Primitive &p : sheet.primitives) {
        if (p.kind != report::PrimitiveKind::Text || !p.text.isEmpty() || !sameColumn(p.box, caption->box)
            || p.box.top() < caption->box.bottom() - sameEdge)
            continue;
        SignatureCell cell{p.box, {}};
        for (const report::Primitive *r : rectangles) {
            if (p.box.contains(r->box.center()))
                cell.printed.append(r->box);
        }
        layout.cells.append(cell);
    }
    // The order of the primitives says nothing about seats; the height on the sheet does, and
    // firstSeat counts from the topmost cell.
    std::sort(layout.cells.begin(), layout.cells.end(),
        [](const SignatureCell &a, const SignatureCell &b) { return a.box.top() < b.box.top(); });
    return true;
}

QDataStream &operator<<(QDataStream &out, const SheetLayout &layout)
{
    out << layout.code.distribution << qint32(layout.code.hall) << qint32(layout.code.sheet) << layout.code.paper
        << layout.qrBox;
    for (const QPointF &m : layout.marks)
        out << m;
    out << qint32(layout.cells.size());
    for (const SignatureCell &c : layout.cells)
        out << c.box << c.printed;
    return out << qint32(layout.firstSeat) << layout.hallBox << layout.sheetBox;
}

QDataStream &operator>>(QDataStream &in, SheetLayout &layout)
{
    qint32 hall = 0;
    qint32 sheet = 0;
    in >> layout.code.distribution >> hall >> sheet >> layout.code.paper >> layout.qrBox;
    layout.code.hall = hall;
    layout.code.sheet = sheet;
    for (QPointF &m : layout.marks)
        in >> m;
    qint32 cells = 0;
    in >> cells;
    layout.cells.clear();
    // The status check ends the loop when the data runs out, however large the count that was
    // read.
    for (qint32 i = 0; i < cells && in.status() == QDataStream::Ok; ++i) {
        SignatureCell c;
        in >> c.box >> c.printed;
        layout.cells.append(c);
    }
    qint32 first = 0;
    in >> first >> layout.hallBox >> layout.sheetBox;
    layout.firstSeat = first;
    return in;
}

} // namespace korvel::attendance

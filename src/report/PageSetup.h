#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

namespace korvel::report {

enum class Paper { A4, A5, A3 };
enum class Orientation { Portrait, Landscape };

// Paper, orientation and margins of a page. Margins are in millimetres (as
// print windows state them); every other measure is in 1/96 inch.
struct PageSetup
{
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};

    // The paper in 1/96 inch, turned by the orientation.
    QSizeF paperSize() const;
    // The area inside the margins, in 1/96 inch from the paper's top-left.
    QRectF printableRect() const;
    QPageSize pageSize() const;
    // The paper and orientation for a device, with no margins: a sheet draws
    // inside its own margins.
    QPageLayout paperLayout() const;

    bool operator==(const PageSetup &) const = default;
};

// Report units (1/96 inch) per millimetre.
inline constexpr qreal unitsPerMm = 96.0 / 25.4;

} // namespace korvel::report

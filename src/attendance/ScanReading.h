#pragma once

#include "attendance/PageReading.h"
#include "attendance/SheetLayout.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Store;
}

namespace korvel::attendance {

// One student of a hall as the scan shows them.
struct StudentMark
{
    QString className;
    qint64 number = 0;
    QString name;
    int seat = 0;
    CellState state = CellState::Unsure;
    bool confirmed = false; // set by hand
    double ink = 0;
    QImage picture;
    int scanPage = 0; // the page of the scan it was read from
};

struct HallReading
{
    QString hall;
    int sheets = 0; // sheets its list has
    QList<int> missingSheets; // sheets not in the scan, from 1
    QList<StudentMark> students; // those on the sheets read, in seat order
};

struct ScanReading
{
    QString distribution;
    QList<HallReading> halls; // the halls with at least one sheet read
    QStringList hallsNotScanned; // halls of the distribution with no sheet read
    QList<int> otherDistributionPages;
    QList<int> unreadablePages; // no code of ours, or no corner marks
    QList<int> repeatedPages; // a sheet already read earlier in the scan
};

// The sheets of every hall of the distribution on both papers, as the
// control-list print lays them out now.
QList<SheetLayout> distributionLayouts(store::Store &store, const QString &templateFolder, const QString &distribution);

// Reads the scan (a PDF or a folder of pictures) in the scan reader program.
// Throws ScanError when it is no scan of this program's lists at all.
ScanReading readScan(
    store::Store &store, const QString &templateFolder, const QString &distribution, const QString &scanPath);

// The reading of the pages against the distribution's halls (what readScan
// does after the reader program).
ScanReading combinePages(store::Store &store, const QString &distribution, const QList<SheetLayout> &layouts,
    const QList<PageReading> &pages);

// The pages the scan reader hands back; throws ScanError.
QList<PageReading> readPagesInReader(const QString &scanPath, const QList<SheetLayout> &layouts);

} // namespace korvel::attendance

#pragma once

#include "attendance/PageReading.h"
#include "attendance/SheetLayout.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
    int sheet = 0; // the list's own sheet it stands on, from 1
    int sheets = 0; // of so many
    // Set for attendance shown from the store: as stored, and who changed it by hand.
    std::optional<CellState> stored;
    QString changedBy;
};

// A sheet's header as scanned: its hall and number as printed.
struct SheetHeader
{
    int sheet = 0;
    int scanPage = 0;
    QImage picture;
};

// Pages of another distribution, by the code their QR codes carry.
struct ForeignSheets
{
    QString code;
    QStringList names; // the distributions of the store with this code
    QList<int> pages;
};

// A page whose code names this distribution, but a hall or sheet it has not.
struct UnknownSheet
{
    int page = 0;
    int hall = 0;
    int sheet = 0;
};

struct HallReading
{
    QString hall;
    int sheets = 0; // sheets its list has
    QList<int> missingSheets; // sheets not in the scan, from 1
    QList<StudentMark> students; // those on the sheets read, in seat order
    QList<SheetHeader> headers; // of the sheets read, in sheet order
};

struct ScanReading
{
    QString distribution;
    QList<HallReading> halls; // the halls with at least one sheet read
    QStringList hallsNotScanned; // halls of the distribution with no sheet read
    QList<int> otherDistributionPages;
    QList<ForeignSheets> otherDistributions; // the same pages, by distribution
    QList<UnknownSheet> unknownSheets;
    QList<int> unreadablePages; // no code of ours, or no corner marks
    QList<int> repeatedPages; // a sheet already read earlier in the scan
};

// The sheets of every hall of the distribution on both papers, as the
// control-list print lays them out now.
QList<SheetLayout> distributionLayouts(store::Store &store, const QString &templateFolder, const QString &distribution);

// The same, one hall at a time, for a window that answers between halls.
class LayoutPreparation
{
public:
    LayoutPreparation(store::Store &store, QString templateFolder, QString distribution);
    ~LayoutPreparation();
    LayoutPreparation(const LayoutPreparation &) = delete;
    LayoutPreparation &operator=(const LayoutPreparation &) = delete;

    bool done() const { return m_prepared == m_halls.size(); }
    int halls() const { return int(m_halls.size()); }
    int prepared() const { return m_prepared; }
    void prepareNextHall();
    const QList<SheetLayout> &layouts() const { return m_layouts; }

private:
    store::Store &m_store;
    QString m_templateFolder;
    QString m_distribution;
    QStringList m_halls;
    int m_prepared = 0;
    QList<SheetLayout> m_layouts;
};

// Reads the scan (a PDF or a folder of pictures) in the scan reader program.
// Throws ScanError when it is no scan of this program's lists at all.
ScanReading readScan(
    store::Store &store, const QString &templateFolder, const QString &distribution, const QString &scanPath);

// The reading of the pages against the distribution's halls (what readScan
// does after the reader program). A scan with no sheet of the distribution
// but sheets of others comes back with no halls and those named; one with
// no sheet of any is refused (ScanError), saying what was seen.
ScanReading combinePages(store::Store &store, const QString &distribution, const QList<SheetLayout> &layouts,
    const QList<PageReading> &pages);

// The pages the scan reader hands back; throws ScanError.
QList<PageReading> readPagesInReader(const QString &scanPath, const QList<SheetLayout> &layouts);

} // namespace korvel::attendance

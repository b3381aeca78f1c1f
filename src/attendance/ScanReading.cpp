/*
 * Matches the pages of a scan to the students of a distribution. The control lists are laid out
 * again to learn where each sheet's cells lie, the reader program measures those cells, and
 * combinePages() sorts the pages and walks the halls. Sheets and students are tied by position
 * alone: a hall's number is its place in seatingOrderHalls() and a cell's student is the row at
 * firstSeat plus the cell's index. The layouts and the combining must therefore see the same halls
 * and rows in the same order.
 */
#include "attendance/ScanReading.h"

#include "attendance/PageNumbers.h"
#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanReaderRun.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "report/Report.h"
#include "store/Store.h"

#include <QDir>
#include <QEventLoop>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

// Why no sheet of the distribution was read, as far as the pages tell.
ScanError nothingRead(const QList<int> &withoutMarks, const QList<UnknownSheet> &unknown)
{
    // Unknown sheets are reported ahead of missing marks: their code was read and names this
    // distribution, which tells the user more.
    if (!unknown.isEmpty()) {
        QStringList named;
        for (const UnknownSheet &u : unknown)
            named.append(u"%1 (salon %2, sayfa %3)"_s.arg(u.page).arg(u.hall).arg(u.sheet));
        return ScanError(u"Taramadaki listelerin kodu bu dağıtımın, ama bu dağıtımda olmayan bir salonu ya da "
                         u"sayfayı gösteriyor: %1. Listeler dağıtım değişmeden önce yazdırılmış ya da sayfaya başka "
                         u"bir listenin kodu yapıştırılmış olabilir; "
                         u"listeleri yeniden yazdırın."_s.arg(named.join(u", "_s)));
    }
    if (!withoutMarks.isEmpty())
        return ScanError(u"Bu taramada bu dağıtımın hiçbir listesi okunamadı: QR kodu okunan sayfalarda (%1) köşe "
                         u"işaretleri bulunamadı. Sayfanın dört köşesindeki kare işaretler taramada görünmeli."_s.arg(
                             pageNumbers(withoutMarks)));
    return ScanError(u"Bu tarama KORVEL'in kontrol listelerinden değil: hiçbir sayfada listenin QR kodu "
                     u"okunamadı."_s);
}

} // namespace

// m_halls is filled from the member, as the parameter has been moved from by then; this relies on
// m_distribution being declared before m_halls.
LayoutPreparation::LayoutPreparation(store::Store &store, QString templateFolder, QString distribution)
    : m_store(store)
    , m_templateFolder(std::move(templateFolder))
    , m_distribution(std::move(distribution))
    , m_halls(prints::seatingOrderHalls(store, m_distribution))
{
}

LayoutPreparation::~LayoutPreparation() = default;

void LayoutPreparation::prepareNextHall()
{
    if (done())
        return;
    const int h = m_prepared++;
    const store::Rows rows = distribution::hallRows(m_store, m_distribution, m_halls[h]);
    report::Report report;
    for (const QString &paper : prints::paperItems()) {
        // Halls count from 1 in the code. The sheet number 0 is only a placeholder, replaced for
        // each page below.
        const prints::SheetCode hallCode{prints::distributionCode(m_distribution), h + 1, 0, paper};
        prints::buildControlList(report, m_templateFolder, paper, rows, m_halls[h], {}, {}, hallCode);
        report.prepare();
        // Starts over for each paper, since both print the same rows. With 30 cells on the first
        // sheet and 20 on the second, their firstSeat values are 0 and 30.
        int seat = 0;
        for (int s = 0; s < report.prepared().pageCount(); ++s) {
            SheetLayout layout;
            // A page without a readable layout adds no seats, but it still counts in the numbering
            // of the sheets after it.
            if (!readSheetLayout(report.prepared().pages[s], layout))
                continue;
            layout.code = hallCode;
            layout.code.sheet = s + 1;
            layout.firstSeat = seat;
            seat += int(layout.cells.size());
            m_layouts.append(layout);
        }
    }
}

QList<SheetLayout> distributionLayouts(store::Store &store, const QString &templateFolder, const QString &distribution)
{
    LayoutPreparation preparation(store, templateFolder, distribution);
    while (!preparation.done())
        preparation.prepareNextHall();
    return preparation.layouts();
}

QList<PageReading> readPagesInReader(const QString &scanPath, const QList<SheetLayout> &layouts)
{
    ScanReaderRun run;
    QEventLoop loop;
    QList<PageReading> pages;
    QString refusal;
    bool ended = false;
    run.start(scanPath, layouts,
        {{}, [&](const QList<PageReading> &read) { pages = read, ended = true, loop.quit(); },
            [&](const QString &why) { refusal = why, ended = true, loop.quit(); }});
    // A refusal may come from inside start(). Quitting a loop that is not yet running has no
    // effect, so exec() would then wait for a call that has already been made.
    if (!ended)
        loop.exec();
    if (!refusal.isEmpty())
        throw ScanError(refusal);
    return pages;
}

ScanReading combinePages(store::Store &store, const QString &distribution, const QList<SheetLayout> &layouts,
    const QList<PageReading> &pages)
{
    ScanReading reading;
    reading.distribution = distribution;
    const QString code = prints::distributionCode(distribution);
    const QStringList halls = prints::seatingOrderHalls(store, distribution);
    // hall number -> sheet -> the page read for it
    QHash<int, QHash<int, const PageReading *>> read;
    QSet<QString> seen;
    QList<int> withoutMarks;
    for (const PageReading &page : pages) {
        // The order of these tests decides where a page is listed. Pages without marks stop here
        // whatever their code says, so one from another distribution also counts as unreadable.
        if (page.outcome == PageOutcome::NoCode || page.outcome == PageOutcome::NoMarks) {
            reading.unreadablePages.append(page.page);
            if (page.outcome == PageOutcome::NoMarks)
                withoutMarks.append(page.page);
            continue;
        }
        // Asked before UnknownSheet, because a sheet of another distribution has no layout here
        // either and would otherwise be listed as an unknown sheet of this one.
        if (page.code.distribution != code) {
            reading.otherDistributionPages.append(page.page);
            auto group = std::find_if(reading.otherDistributions.begin(), reading.otherDistributions.end(),
                [&page](const ForeignSheets &f) { return f.code == page.code.distribution; });
            if (group == reading.otherDistributions.end()) {
                ForeignSheets foreign{page.code.distribution, {}, {}};
                for (const QString &name : distribution::distributionNames(store, distribution::ListOrder::Ascending)) {
                    if (prints::distributionCode(name) == foreign.code)
                        foreign.names.append(name);
                }
                reading.otherDistributions.append(foreign);
                // Appending may move the list's elements, so the iterator is taken anew.
                group = reading.otherDistributions.end() - 1;
            }
            group->pages.append(page.page);
            continue;
        }
        if (page.outcome == PageOutcome::UnknownSheet) {
            reading.unknownSheets.append({page.page, page.code.hall, page.code.sheet});
            continue;
        }
        // Hall 2, sheet 3 gives "2/3". The paper is not part of the key: the same sheet scanned on
        // both papers counts as repeated, and the first one read is kept.
        const QString key = u"%1/%2"_s.arg(page.code.hall).arg(page.code.sheet);
        if (seen.contains(key)) {
            reading.repeatedPages.append(page.page);
            continue;
        }
        seen.insert(key);
        // Points into `pages`, which must stay unchanged until the halls are built.
        read[page.code.hall].insert(page.code.sheet, &page);
    }
    if (read.isEmpty() && reading.otherDistributions.isEmpty())
        throw nothingRead(withoutMarks, reading.unknownSheets);
    // Only sheets of other distributions were seen. The result names them and leaves
    // hallsNotScanned empty too.
    if (read.isEmpty())
        return reading;

    for (int h = 0; h < halls.size(); ++h) {
        const int number = h + 1;
        // contains() rather than operator[], which would insert an empty entry. A hall found here
        // has at least one sheet, so begin() below is valid.
        if (!read.contains(number)) {
            reading.hallsNotScanned.append(halls[h]);
            continue;
        }
        const QHash<int, const PageReading *> &sheets = read[number];
        // The paper of the sheets read tells which layout the hall was printed on.
        const QString paper = sheets.begin().value()->code.paper;
        HallReading hall;
        hall.hall = halls[h];
        const store::Rows rows = distribution::hallRows(store, distribution, halls[h]);
        // Each match adds 1. The total is needed before the next loop, which copies it into every
        // student's mark.
        for (const SheetLayout &layout : layouts)
            hall.sheets += layout.code.hall == number && layout.code.paper == paper;
        for (const SheetLayout &layout : layouts) {
            if (layout.code.hall != number || layout.code.paper != paper)
                continue;
            // A sheet that was not read gives nullptr, the default for a pointer.
            const PageReading *page = sheets.value(layout.code.sheet);
            if (!page) {
                hall.missingSheets.append(layout.code.sheet);
                continue;
            }
            hall.headers.append({layout.code.sheet, page->page, page->header});
            for (int c = 0; c < layout.cells.size() && c < page->cells.size(); ++c) {
                const int row = layout.firstSeat + c;
                // Cells beyond the last student are left out: with 50 rows and a firstSeat of 30,
                // the cell at index 19 is row 49 and the one at index 20 ends the sheet.
                if (row >= rows.recordCount())
                    break;
                const CellReading &cell = page->cells[c];
                // Filled by position, so the values must follow the member order of StudentMark; a
                // new member there has to be added here as well.
                hall.students.append({rows.textAt(row, u"sinif"_s), rows.numberAt(row, u"ogr_no"_s),
                    rows.textAt(row, u"ogr_adi"_s), int(rows.numberAt(row, u"yer_no"_s)), cell.state, false, cell.ink,
                    cell.picture, page->page, layout.code.sheet, hall.sheets, std::nullopt, {}});
            }
        }
        reading.halls.append(hall);
    }
    return reading;
}

ScanReading readScan(
    store::Store &store, const QString &templateFolder, const QString &distribution, const QString &scanPath)
{
    // Laid out before the reader starts, so templates without codes or marks are refused without
    // reading the scan.
    const QList<SheetLayout> layouts = distributionLayouts(store, templateFolder, distribution);
    if (layouts.isEmpty())
        throw ScanError(u"Kontrol listesi şablonlarında QR kodu ve köşe işaretleri yok; bu dağıtımın listeleri "
                        u"taramadan okunamaz."_s);
    return combinePages(store, distribution, layouts, readPagesInReader(scanPath, layouts));
}

} // namespace korvel::attendance

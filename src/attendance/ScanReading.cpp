#include "attendance/ScanReading.h"

#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanTransfer.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "report/Report.h"
#include "sheets/LimitedProcess.h"
#include "store/Store.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

constexpr auto readerProgramName = "korvel-scan-reader";
// A whole school's scan (about 200 pages) reads in under two minutes.
constexpr int readerSeconds = 600;
constexpr quint64 readerMemoryBytes = 1024ull * 1024 * 1024;

QString notOurLists()
{
    return u"Bu tarama KORVEL'in kontrol listelerinden değil: hiçbir sayfada listenin QR kodu ve köşe işaretleri "
           u"okunamadı."_s;
}

} // namespace

QList<SheetLayout> distributionLayouts(store::Store &store, const QString &templateFolder, const QString &distribution)
{
    QList<SheetLayout> layouts;
    const QStringList halls = prints::seatingOrderHalls(store, distribution);
    report::Report report;
    for (int h = 0; h < halls.size(); ++h) {
        const store::Rows rows = distribution::hallRows(store, distribution, halls[h]);
        for (const QString &paper : prints::paperItems()) {
            const prints::SheetCode hallCode{prints::distributionCode(distribution), h + 1, 0, paper};
            prints::buildControlList(report, templateFolder, paper, rows, halls[h], {}, {}, hallCode);
            report.prepare();
            int seat = 0;
            for (int s = 0; s < report.prepared().pageCount(); ++s) {
                SheetLayout layout;
                if (!readSheetLayout(report.prepared().pages[s], layout))
                    continue;
                layout.code = hallCode;
                layout.code.sheet = s + 1;
                layout.firstSeat = seat;
                seat += int(layout.cells.size());
                layouts.append(layout);
            }
        }
    }
    return layouts;
}

QList<PageReading> readPagesInReader(const QString &scanPath, const QList<SheetLayout> &layouts)
{
    requireReadableSize(scanPath);
    const QTemporaryDir folder(QDir::tempPath() + u"/korvel-yoklama-XXXXXX"_s);
    if (!folder.isValid())
        throw ScanError(u"Geçici klasör açılamadı."_s);
    const QString layoutFile = folder.filePath(u"duzen"_s);
    writeLayouts(layoutFile, layouts);
    const sheets::RunResult result = sheets::runLimited(
        {sheets::programBeside(readerProgramName), {scanPath, layoutFile}, readerSeconds, readerMemoryBytes});
    switch (result.end) {
    case sheets::RunEnd::NotStarted:
        throw ScanError(u"Tarama okuma programı (%1) başlatılamadı."_s.arg(QString::fromLatin1(readerProgramName)));
    case sheets::RunEnd::TimedOut:
        throw ScanError(
            u"Taramanın okunması çok uzun sürdü (%1 saniyeden fazla); tarama bozuk olabilir."_s.arg(readerSeconds));
    case sheets::RunEnd::Stopped:
        throw ScanError(u"Tarama bozuk ya da okunamayacak kadar büyük; okuma programı yarıda kaldı."_s);
    case sheets::RunEnd::Finished:
        break;
    }
    return readAnswer(result.output);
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
    for (const PageReading &page : pages) {
        if (page.outcome == PageOutcome::NoCode || page.outcome == PageOutcome::NoMarks) {
            reading.unreadablePages.append(page.page);
            continue;
        }
        if (page.code.distribution != code || page.outcome == PageOutcome::UnknownSheet) {
            reading.otherDistributionPages.append(page.page);
            continue;
        }
        const QString key = u"%1/%2"_s.arg(page.code.hall).arg(page.code.sheet);
        if (seen.contains(key)) {
            reading.repeatedPages.append(page.page);
            continue;
        }
        seen.insert(key);
        read[page.code.hall].insert(page.code.sheet, &page);
    }
    if (read.isEmpty())
        throw ScanError(notOurLists());

    for (int h = 0; h < halls.size(); ++h) {
        const int number = h + 1;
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
        for (const SheetLayout &layout : layouts) {
            if (layout.code.hall != number || layout.code.paper != paper)
                continue;
            ++hall.sheets;
            const PageReading *page = sheets.value(layout.code.sheet);
            if (!page) {
                hall.missingSheets.append(layout.code.sheet);
                continue;
            }
            for (int c = 0; c < layout.cells.size() && c < page->cells.size(); ++c) {
                const int row = layout.firstSeat + c;
                if (row >= rows.recordCount())
                    break;
                const CellReading &cell = page->cells[c];
                hall.students.append(
                    {rows.textAt(row, u"sinif"_s), rows.numberAt(row, u"ogr_no"_s), rows.textAt(row, u"ogr_adi"_s),
                        int(rows.numberAt(row, u"yer_no"_s)), cell.state, false, cell.ink, cell.picture, page->page});
            }
        }
        reading.halls.append(hall);
    }
    return reading;
}

ScanReading readScan(
    store::Store &store, const QString &templateFolder, const QString &distribution, const QString &scanPath)
{
    const QList<SheetLayout> layouts = distributionLayouts(store, templateFolder, distribution);
    if (layouts.isEmpty())
        throw ScanError(u"Kontrol listesi şablonlarında QR kodu ve köşe işaretleri yok; bu dağıtımın listeleri "
                        u"taramadan okunamaz."_s);
    return combinePages(store, distribution, layouts, readPagesInReader(scanPath, layouts));
}

} // namespace korvel::attendance

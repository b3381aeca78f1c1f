/*
 * Times the reading of a scan of signed lists against merely drawing its pages, both on the same
 * SignedScan, whose make() runs before the clock starts and so stays out of the figure.
 */
#include "Job.h"
#include "SignedScan.h"
#include "Stopwatch.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanReading.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// The signed lists read by the reader program, per page.
class ScanJob : public Job
{
public:
    QString key() const override { return u"scan-reading"_s; }
    QString title() const override { return u"scanned control lists read, per page"_s; }
    QString floorTitle() const override { return u"Poppler drawing the page at 200 dpi"_s; }
    Target target() const override { return {Target::Kind::Seconds, 0.5}; }

    double runJob(const SchoolData &data) override
    {
        m_scan.make(data);
        return secondsOf([&] { attendance::readPagesInReader(m_scan.path(), m_scan.layouts()); }) / m_scan.pages();
    }

    double runFloor(const SchoolData &data) override
    {
        m_scan.make(data);
        // The callback drops each image, so nothing is read from it. Dividing by the page count
        // gives seconds per page: 6 s over 12 pages is 0.5.
        return secondsOf([&] { attendance::forEachScanPage(m_scan.path(), [](const QImage &, int) {}); })
            / m_scan.pages();
    }

private:
    SignedScan m_scan;
};

} // namespace

std::unique_ptr<Job> scanJob()
{
    return std::make_unique<ScanJob>();
}

} // namespace korvel::bench

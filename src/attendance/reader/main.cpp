// korvel-scan-reader SCAN LAYOUTS: reads the scanned control lists of one
// distribution (a PDF, or a folder of pictures) against the layouts of their
// sheets and writes what it read, or why it refused the scan, to standard
// output. korvel runs it for every scan a user picks, under a memory cap and
// a time limit.
#include "attendance/PageReading.h"
#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanTransfer.h"

#include <QFile>
#include <QGuiApplication>
#include <new>

using namespace Qt::StringLiterals;
using namespace korvel::attendance;

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    // QPainter and fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    const QList<SheetLayout> layouts = readLayouts(QFile::decodeName(argv[2]));
    const LayoutLookup layoutOf = [&layouts](const korvel::prints::SheetCode &code) -> const SheetLayout * {
        for (const SheetLayout &layout : layouts) {
            if (layout.code == code)
                return &layout;
        }
        return nullptr;
    };
    QByteArray answer;
    try {
        QList<PageReading> pages;
        forEachScanPage(QFile::decodeName(argv[1]),
            [&](const QImage &image, int page) { pages.append(readPage(image, page, layoutOf)); });
        answer = pagesAnswer(pages);
    } catch (const ScanError &error) {
        answer = refusalAnswer(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc &) {
        answer = refusalAnswer(u"Tarama okunamayacak kadar büyük."_s);
    }
    return out.write(answer) == answer.size() && out.flush() ? 0 : 1;
}

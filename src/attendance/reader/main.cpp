// korvel-scan-reader SCAN LAYOUTS: reads the scanned control lists of one
// distribution (a PDF, a picture, or a folder of pictures) against the
// layouts of their sheets and writes what it read, or why it refused the
// scan, to standard output; on standard error, a line "N M" after each page
// (N pages of M read). korvel runs it for every scan a user picks, under a
// memory cap and a time limit, and may end it at any time.
#include "attendance/PageReading.h"
#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "attendance/ScanTransfer.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <malloc.h>
#include <new>

using namespace Qt::StringLiterals;
using namespace korvel::attendance;

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    // Under the address-space cap, each thread's own malloc arena (64 MB of
    // address space) would leave no room for the threads that scale a photo;
    // Qt then waits for them forever.
    mallopt(M_ARENA_MAX, 1);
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
        const ScanPages scan(QFile::decodeName(argv[1]));
        QList<PageReading> pages;
        std::fprintf(stderr, "0 %d\n", scan.count());
        for (int i = 0; i < scan.count(); ++i) {
            pages.append(readPage(scan.page(i), i + 1, layoutOf));
            std::fprintf(stderr, "%d %d\n", i + 1, scan.count());
        }
        answer = pagesAnswer(pages);
    } catch (const ScanError &error) {
        answer = refusalAnswer(QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc &) {
        answer = refusalAnswer(u"Tarama okunamayacak kadar büyük."_s);
    }
    return out.write(answer) == answer.size() && out.flush() ? 0 : 1;
}

// korvel-sheet-reader FILE: reads the first sheet of one spreadsheet file and
// writes its cells, or why it refused the file, to standard output. korvel
// runs it for every file a user picks, under a memory cap and a time limit.
#include "sheets/SheetError.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetTransfer.h"

#include <QFile>
#include <cstdio>
#include <new>

using namespace Qt::StringLiterals;
using namespace korvel::sheets;

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    try {
        writeSheet(out, readSheetFile(QFile::decodeName(argv[1])));
    } catch (const SheetError &error) {
        writeRefusal(out, error);
    } catch (const std::bad_alloc &) {
        writeRefusal(out, SheetError(u"okunamayacak kadar büyük."_s));
    }
    return out.flush() ? 0 : 1;
}

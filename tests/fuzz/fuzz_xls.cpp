// The .xls reader: FreeXL behind our own checks and bounds.
#include "FuzzInput.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = korvel::fuzz::bytesOf(data, size);
    try {
        korvel::sheets::readBiff(korvel::fuzz::writeInputFile(bytes), bytes);
    } catch (const korvel::sheets::SheetError &) {
    }
    return 0;
}

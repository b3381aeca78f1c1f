// The .ods reader, zip included.
#include "FuzzInput.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        // Opened inside the try block, so an archive refused with a SheetError counts as handled;
        // other exceptions escape to the fuzzer.
        const korvel::sheets::ZipArchive zip(korvel::fuzz::writeInputFile(korvel::fuzz::bytesOf(data, size)));
        korvel::sheets::readOds(zip);
    } catch (const korvel::sheets::SheetError &) {
    }
    return 0;
}

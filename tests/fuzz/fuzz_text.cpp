// The text readers: decoding, CSV, HTML tables and SpreadsheetML, each on
// every input, whatever the kind the content would be taken for.
#include "FuzzInput.h"
#include "sheets/Readers.h"
#include "sheets/SheetError.h"
#include "sheets/TextDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace korvel::sheets;
    const QByteArray bytes = korvel::fuzz::bytesOf(data, size);
    const DecodedText decoded = decodeText(bytes);
    const auto tried = [](const auto &read) {
        try {
            read();
        } catch (const SheetError &) {
        }
    };
    tried([&] { readCsv(decoded); });
    tried([&] { readHtmlTables(decoded); });
    tried([&] {
        if (isSpreadsheetMl(bytes))
            readSpreadsheetMl(bytes);
    });
    return 0;
}

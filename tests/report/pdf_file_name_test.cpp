/*
 * Checks how the name of a print becomes a PDF file name with the folder separators taken out.
 */
#include "report/PdfFileName.h"

#include <QList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PdfFileName, SaysWhatThePrintIsAndStaysInItsFolder)
{
    // Slash, colon, quote and tab each turn into a dash and leading dots are dropped, so
    // ../../etc/passwd gives -..-etc-passwd. An extension already there is kept in its own case,
    // and a blank name falls back to rapor.
    const QList<std::pair<QString, QString>> cases{
        {u"Kapı Listesi - Kütüphane"_s, u"Kapı Listesi - Kütüphane.pdf"_s},
        {u"Sınav Yerleri Listesi - 9/A"_s, u"Sınav Yerleri Listesi - 9-A.pdf"_s},
        {u"../../etc/passwd"_s, u"-..-etc-passwd.pdf"_s},
        {u"Oturma Planı - Salon: \"A\"\t"_s, u"Oturma Planı - Salon- -A--.pdf"_s},
        {u"Kontrol Listesi.PDF"_s, u"Kontrol Listesi.PDF"_s},
        {u"  "_s, u"rapor.pdf"_s},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(korvel::report::pdfFileName(name), expected) << name.toStdString();
}

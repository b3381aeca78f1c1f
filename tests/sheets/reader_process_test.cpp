#include "SheetFixtures.h"
#include "sheets/ReaderProcess.h"
#include "sheets/SheetError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::sheets;
using namespace korvel::testing;

namespace {

// Why a reader run ended without cells.
QString failure(const ReaderRun &run, const QString &argument)
{
    try {
        readWithReader(run, argument);
    } catch (const SheetError &error) {
        return error.reason();
    }
    return u"(okundu)"_s;
}

} // namespace

// Stand-ins for a reader that a file hangs, kills or that is not there: the
// caller is told why and goes on.
TEST(ReaderProcess, AReaderThatHangsDiesOrIsMissingIsReported)
{
    QTemporaryDir dir;
    const QString dies = dir.filePath(u"olur.sh"_s);
    writeBytes(dies, "kill -SEGV $$\n");
    const quint64 memory = sheetReader().memoryBytes;

    EXPECT_TRUE(failure({u"/bin/sleep"_s, 1, memory}, u"5"_s).startsWith(u"okunması çok uzun sürdü (1 saniyeden"_s));
    EXPECT_TRUE(failure({u"/bin/sh"_s, 5, memory}, dies).contains(u"okuma programı yarıda kaldı"_s));
    EXPECT_TRUE(failure({dir.filePath(u"yok"_s), 5, memory}, dies).contains(u"başlatılamadı"_s));
}

// A stand-in reader that answers "no cells" once it has held 200 MB: under
// the cap it never gets there.
TEST(ReaderProcess, TheReaderRunsUnderTheMemoryCap)
{
    if (!capsAddressSpace())
        GTEST_SKIP() << "a sanitizer build caps the reader by the sanitizer";
    QTemporaryDir dir;
    const QString greedy = dir.filePath(u"buyur.sh"_s);
    writeBytes(
        greedy, "held=$(head -c 200000000 /dev/zero | tr '\\0' a)\nprintf 'KSH1\\000\\000\\000\\000\\000\\000'\n");
    const QString answers = dir.filePath(u"yanit.sh"_s);
    writeBytes(answers, "printf 'KSH1\\000\\000\\000\\000\\000\\000'\n");

    EXPECT_EQ(failure({u"/bin/sh"_s, 15, 1024u * 1024u * 1024u}, answers), u"(okundu)"_s);
    EXPECT_TRUE(failure({u"/bin/sh"_s, 15, 64u * 1024u * 1024u}, greedy).contains(u"okuma programı yarıda kaldı"_s));
}

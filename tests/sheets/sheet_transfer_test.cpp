/*
 * Writes a sheet or a refusal into memory and reads the bytes back, as the two ends of one
 * transfer. readHandedBack must return an equal grid or throw a SheetError of the right kind.
 * Keeping the bytes between the two steps lets a test cut or replace them.
 */
#include "sheets/CellGrid.h"
#include "sheets/SheetError.h"
#include "sheets/SheetTransfer.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::sheets;

namespace {

QByteArray handedBack(const std::function<void(QIODevice &)> &write)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    write(out);
    return out.data();
}

} // namespace

TEST(SheetTransfer, CellsAndRowsToCheckComeBackWhole)
{
    CellGrid cells;
    cells.set(0, 0, u"Çağrı"_s);
    // CellGrid counts from zero, so text in row 65535 makes rowCount() 65536, though the rows
    // between hold nothing.
    cells.set(65535, 255, u"son"_s);
    cells.markLegacyEncoded(4);
    const CellGrid back = readHandedBack(handedBack([&](QIODevice &out) { writeSheet(out, cells); }));
    EXPECT_EQ(back.text(0, 0), u"Çağrı"_s);
    EXPECT_EQ(back.text(65535, 255), u"son"_s);
    EXPECT_EQ(back.rowCount(), 65536);
    EXPECT_EQ(back.legacyEncodedRows(), QList<int>({4}));
}

TEST(SheetTransfer, TheReadersRefusalAndAHalfAnswerAreErrors)
{
    const QByteArray refusal = handedBack([](QIODevice &out) { writeRefusal(out, SheetError::notASpreadsheet()); });
    try {
        readHandedBack(refusal);
        ADD_FAILURE() << "a refusal read as cells";
    } catch (const SheetError &error) {
        EXPECT_EQ(error.kind(), SheetError::Kind::NotASpreadsheet);
    }

    CellGrid cells;
    cells.set(0, 0, u"Ali"_s);
    const QByteArray whole = handedBack([&](QIODevice &out) { writeSheet(out, cells); });
    // Nothing at all, an answer short of its last three bytes, and one whose content after the
    // first word is wrong must each raise the same error, never a partly filled grid.
    for (const QByteArray &broken : {QByteArray(), whole.left(whole.size() - 3), QByteArray("KSH1 başka")}) {
        try {
            readHandedBack(broken);
            ADD_FAILURE() << "a broken answer read as cells: " << broken.toHex().constData();
        } catch (const SheetError &error) {
            EXPECT_TRUE(error.reason().contains(u"yarıda kaldı"_s)) << error.what();
        }
    }
}

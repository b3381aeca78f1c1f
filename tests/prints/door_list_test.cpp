/*
 * Checks the named values handed to the door list and exam place list templates. Seat rows go in
 * as a small table, and the results are looked up by variable name. Names such as ogradi and ok
 * end in the seat number, while os1 to os4 count the students of grades 9 to 12 by way of
 * doorLevelCounter.
 */
#include "prints/DoorList.h"
#include "store/Rows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::prints;

namespace {

// The cells of each row must follow this column order: name, class, student number, seat.
korvel::store::Rows seats(const QList<QVariantList> &rows)
{
    return {{u"ogr_adi"_s, u"sinif"_s, u"ogr_no"_s, u"yer_no"_s}, rows};
}

// Gives a marker text for a name that is absent, so a variable never set differs from one set to
// empty.
QString valueOf(const QList<Variable> &vars, const QString &name)
{
    for (const Variable &v : vars) {
        if (v.name == name)
            return v.value;
    }
    return u"<yok>"_s;
}

TEST(DoorList, LevelCounters)
{
    const struct
    {
        QString className;
        int counter;
    } cases[] = {
        {u"9/C"_s, 1},
        {u"10/B"_s, 2},
        {u"11/A"_s, 3},
        {u"12/F"_s, 4},
        {u"HAZIRLIK/A"_s, 0},
        {u"10/9"_s, 2}, // the grade is the level's, not a "9" anywhere in the name
        {u"19/A"_s, 0},
    };
    // Counter 0 means the class belongs to none of the four grades.
    for (const auto &c : cases)
        EXPECT_EQ(doorLevelCounter(c.className), c.counter) << c.className.toStdString();
}

TEST(DoorList, VariablesOfAHall)
{
    // Seat 3 is left free, so the third row must fill ogradi4 and ok4: the seat number decides,
    // not the row's position.
    const auto rows = seats({{u"ALİ O'NEIL"_s, u"9/C"_s, 101, 1}, {u"AYŞE KAYA"_s, u"10/B"_s, 202, 2},
        {u"CAN EREN"_s, u"HAZIRLIK/A"_s, 303, 4}});
    const auto vars = doorListVariables(
        rows, u"Fizik Lab."_s, {u"2026 - 2027"_s, u"I. DÖNEM"_s, u"ATATÜRK LİSESİ"_s, u"ORTAK SINAV"_s});
    EXPECT_EQ(valueOf(vars, u"ogradi1"_s), u"ALİ O'NEIL"_s) << "a quote prints as it is";
    EXPECT_EQ(valueOf(vars, u"sinif2"_s), u"10/B"_s);
    EXPECT_EQ(valueOf(vars, u"ok4"_s), u"303"_s);
    EXPECT_EQ(valueOf(vars, u"ogradi3"_s), u"<yok>"_s) << "a seat without a row is left to the template";
    // HAZIRLIK/A is in no counter, so the four add up to 2 for three students.
    EXPECT_EQ(valueOf(vars, u"os1"_s), u"1"_s);
    EXPECT_EQ(valueOf(vars, u"os2"_s), u"1"_s);
    EXPECT_EQ(valueOf(vars, u"os3"_s), u"0"_s);
    EXPECT_EQ(valueOf(vars, u"os4"_s), u"0"_s);
    EXPECT_EQ(valueOf(vars, u"baslik"_s), u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s);
    EXPECT_EQ(valueOf(vars, u"baslik2"_s), u"I. DÖNEM Fizik Lab. SINIFINDA SINAVA"_s);
    EXPECT_EQ(valueOf(vars, u"okul_adi"_s), u"ATATÜRK LİSESİ"_s);
    EXPECT_EQ(valueOf(vars, u"sinav_adi"_s), u"ORTAK SINAV"_s);
}

TEST(DoorList, ExamPlaceListTitle)
{
    const auto vars = examPlaceListVariables(u"9/A"_s, {u"2026 - 2027"_s, u"II. DÖNEM"_s, u"OKUL"_s, u"SINAV"_s});
    EXPECT_EQ(valueOf(vars, u"baslik2"_s), u"II. DÖNEM 9/A SINIFI"_s);
    EXPECT_EQ(valueOf(vars, u"baslik"_s), u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s);
}

} // namespace

/*
 * Checks that ImportWriter replaces the stored students as a whole or not at all. Each test fills
 * a store, adds one student through a writer and then queries the tables: after commit() only the
 * new student is there, and without it the old ones remain.
 */
#include "TempStore.h"
#include "registry/ImportWriter.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using korvel::registry::ImportStudent;
using korvel::registry::ImportWriter;
using korvel::testing::TempStore;

namespace {

// Leaves an ordinary student, a "BOŞ" entry with number 0 and a seat in `tablo` for student 5.
void seedSchool(TempStore &db)
{
    db.addStudent(u"9/A"_s, 5, u"Eski"_s, u"Öğrenci"_s);
    db.addStudent(u"9/YOK"_s, 0, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
    db.store().exec(u"insert into tablo (sinif, dagitim_adi, salon, ogr_no, yer_no) values (?, ?, ?, ?, ?)"_s,
        {u"9/A"_s, u"Birinci Yazılı"_s, u"Salon 1"_s, 5, 1});
}

} // namespace

TEST(ImportWriter, ReplacesEveryStudentAndLeavesPlacements)
{
    TempStore db;
    seedSchool(db);
    {
        ImportWriter writer(db.store());
        // The class name is trimmed when it is stored, but the student's name keeps its blanks.
        writer.add({u"  10/B "_s, u"77"_s, 77, u" Ayşe "_s, u"Şahin"_s, u"Kız"_s});
        writer.commit();
    }
    auto rows = db.store().query(u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti, muaf from ogrenciler"_s);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text(u"sinif"_s), u"10/B"_s);
    EXPECT_EQ(rows.number(u"ogr_no"_s), 77);
    EXPECT_EQ(rows.text(u"ogr_adi"_s), u" Ayşe "_s);
    EXPECT_EQ(rows.text(u"cinsiyeti"_s), u"Kız"_s);
    EXPECT_FALSE(rows.boolean(u"muaf"_s));
    // The seat of student 5 stays, although that student is gone.
    EXPECT_EQ(db.count(u"tablo"_s), 1);
}

TEST(ImportWriter, StoppingBeforeTheCommitKeepsTheOldStudents)
{
    TempStore db;
    seedSchool(db);
    try {
        ImportWriter writer(db.store());
        writer.add({u"10/B"_s, u"77"_s, 77, u"Ayşe"_s, u"Şahin"_s, u"Kız"_s});
        // Leaves the block before commit(), so the writer is destroyed with its work uncommitted.
        throw std::runtime_error("durdu");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(db.store().query(u"select ogr_no from ogrenciler order by rowid"_s).firstColumn(),
        (QStringList{u"5"_s, u"0"_s}));
}

/*
 * Fills a temporary store with the made-up sample school and reads it back through the code for
 * sittings, halls, duties, arrangements, door lists and exam papers, to show that its parts agree.
 * The fixture builds the school from a fixed date and seed and keeps the counts that the filling
 * returns, which the tests compare with the store. The last test works in a folder of its own and
 * covers making the sample again and the places where it must be refused.
 */
#include "OfficeDocument.h"
#include "TempStore.h"
#include "distribution/ArrangementAudit.h"
#include "distribution/DistributionRows.h"
#include "documents/Converter.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "examweek/Sittings.h"
#include "invigilation/DutyRecords.h"
#include "invigilation/TeacherRecords.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "report/Report.h"
#include "rooms/Halls.h"
#include "sample/SampleDatabase.h"
#include "sample/SampleDocuments.h"
#include "store/SchoolName.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// A midweek date: the exams are expected on both sides of it, from Monday 4 to Friday 8 January
// 2027.
const QDate wednesday{2027, 1, 6};

class SampleSchoolTest : public ::testing::Test
{
protected:
    // The body runs once db and made are constructed, so the store is ready to be filled.
    // GoogleTest builds a new fixture for each test, so no test sees another's changes.
    SampleSchoolTest() { made = sample::fillSampleSchool(db.store(), db.folder(), wednesday, 7); }

    // Hands back the first column only. Its size serves as a row count, and queries that need
    // several fields join them into one with ||.
    QStringList column(const QString &sql, const QVariantList &params = {})
    {
        return db.store().query(sql, params).firstColumn();
    }

    korvel::testing::TempStore db{store::Engine::Sqlite};
    sample::SampleContents made;
};

TEST_F(SampleSchoolTest, HoldsAWholeSchoolFromHazirlikTo12)
{
    EXPECT_EQ(store::schoolName(db.store()), sample::schoolName);
    EXPECT_EQ(made.students, 600);
    EXPECT_EQ(db.count(u"ogrenciler"_s), 600);
    const QStringList classes = column(u"select distinct sinif from ogrenciler"_s);
    EXPECT_EQ(classes.size(), made.classes);
    for (const QString &c : {u"HAZIRLIK/A"_s, u"HAZIRLIK/B"_s, u"9/D"_s, u"12/C"_s})
        EXPECT_TRUE(classes.contains(c)) << c.toStdString();
    EXPECT_EQ(column(u"select distinct ogr_no from ogrenciler"_s).size(), 600) << "school numbers are unique";
    EXPECT_TRUE(column(u"select ogr_no from ogrenciler where ogr_adi = '' or ogr_soyadi = ''"_s).isEmpty());
    // Made-up names are many, not one repeated.
    const QStringList names = column(u"select ogr_adi || ' ' || ogr_soyadi from ogrenciler"_s);
    // More than 400 different full names among 600 students leaves room for some to repeat by
    // chance.
    EXPECT_GT(QSet<QString>(names.begin(), names.end()).size(), 400);
    EXPECT_EQ(column(u"select dersin_adi from sinav_takvimi"_s).size(), made.exams);
}

TEST_F(SampleSchoolTest, ItsCalendarWeekHasWhoSitsEachExamAndADistributionPerSitting)
{
    const QList<examweek::Sitting> week = examweek::loadSittings(db.store());
    ASSERT_EQ(week.size(), made.sittings);
    EXPECT_GE(week.size(), 5);
    QSet<int> days;
    for (const examweek::Sitting &sitting : week) {
        // Asserted first, because an invalid date has no week number to compare.
        ASSERT_TRUE(sitting.day.isValid()) << sitting.date.toStdString();
        EXPECT_EQ(sitting.day.weekNumber(), wednesday.weekNumber());
        days.insert(sitting.day.dayOfWeek());
        for (const examweek::SittingExam &exam : sitting.exams)
            EXPECT_FALSE(exam.classes.isEmpty()) << exam.label().toStdString();
        // A class sits an exam as a whole, so the sizes of the sitting's classes must add up to
        // the number of rows in its distribution. A class left out or a student seated twice would
        // upset the sum.
        qsizetype sitters = 0;
        for (const QString &className : sitting.classes())
            sitters += column(u"select ogr_no from ogrenciler where sinif = ?"_s, {className}).size();
        EXPECT_EQ(
            column(u"select ogr_no from tablo where dagitim_adi = ?"_s, {sitting.distributionName()}).size(), sitters)
            << sitting.distributionName().toStdString();
    }
    // Qt counts days from Monday as 1, so the set asks for exams on each of the five school days
    // and none at the weekend.
    EXPECT_EQ(days, (QSet<int>{1, 2, 3, 4, 5})) << "Monday to Friday";
}

TEST_F(SampleSchoolTest, HallsHaveSeveralShapesAndTheConferenceHallHas120Seats)
{
    const QList<rooms::Hall> halls = rooms::allHalls(db.store());
    ASSERT_EQ(halls.size(), made.halls);
    QSet<qint64> rowWidths;
    QSet<QString> types;
    bool conference = false;
    for (const rooms::Hall &hall : halls) {
        rowWidths.insert(hall.desksPerRow);
        types.insert(hall.type);
        // Once the hall is found the flag stays true, whatever halls follow.
        conference = conference || (hall.place == u"Konferans Salonu"_s && hall.capacity == 120);
    }
    EXPECT_TRUE(conference);
    EXPECT_GE(rowWidths.size(), 4);
    EXPECT_EQ(types, (QSet<QString>{u"A"_s, u"B"_s}));
    // With fewer seats than students, no distribution could seat the whole school at once.
    EXPECT_GE(made.hallSeats, made.students);
}

TEST_F(SampleSchoolTest, ItsDistributionSeatsEveryStudentOnceWithinEachHall)
{
    const QStringList seated = column(u"select ogr_no from tablo where dagitim_adi = ?"_s, {sample::distributionName});
    // The two counts work together: 600 rows would also come out if one student sat twice and
    // another not at all, but then the distinct numbers would fall short.
    EXPECT_EQ(seated.size(), 600);
    EXPECT_EQ(QSet<QString>(seated.begin(), seated.end()).size(), 600);
    for (const rooms::Hall &hall : rooms::allHalls(db.store())) {
        const store::Rows seats = distribution::hallSeats(db.store(), sample::distributionName, hall.place);
        EXPECT_LE(seats.recordCount(), hall.capacity) << hall.place.toStdString();
    }
}

TEST_F(SampleSchoolTest, EveryHallOfEverySittingHasItsInvigilatorsAndNoTeacherIsInTwoHallsAtOnce)
{
    EXPECT_EQ(invigilation::loadTeachers(db.store()).size(), made.teachers);
    EXPECT_GE(made.teachers, 40);
    const QList<invigilation::Duty> duties = invigilation::loadDuties(db.store());
    QSet<QString> hallsWithDuty;
    QSet<QString> teacherInSitting;
    for (const invigilation::Duty &duty : duties) {
        // The two parts are joined with a bar to make one key for the set.
        hallsWithDuty.insert(duty.sitting + u'|' + duty.hall);
        // A duty names one hall, so meeting the same sitting and teacher again means that the
        // teacher has a second duty at the same hour.
        const QString key = duty.sitting + u'|' + QString::number(duty.teacher);
        EXPECT_FALSE(teacherInSitting.contains(key)) << key.toStdString();
        teacherInSitting.insert(key);
    }
    // The halls come from the sittings, not from the duties, so a hall that nobody watches is
    // noticed. A duty names its sitting as date, space and hour, and the key is rebuilt in just
    // that form; any other form would make every hall look unwatched.
    for (const examweek::Sitting &sitting : examweek::loadSittings(db.store())) {
        for (const QString &hall : examweek::sittingHalls(db.store(), sitting))
            EXPECT_TRUE(hallsWithDuty.contains(sitting.date + u' ' + sitting.hour + u'|' + hall))
                << sitting.when().toStdString() << " " << hall.toStdString();
    }
}

TEST_F(SampleSchoolTest, ItsArrangedStudentsAreMetInEveryDistribution)
{
    // The common distribution comes first, followed by one for each sitting of the week.
    QStringList distributions{sample::distributionName};
    for (const examweek::Sitting &sitting : examweek::loadSittings(db.store()))
        distributions.append(sitting.distributionName());
    int checked = 0;
    for (const QString &name : distributions) {
        for (const distribution::ArrangementCheck &check : distribution::auditArrangements(db.store(), name)) {
            // An empty text means that the student's need is met.
            EXPECT_EQ(check.unmet, QString())
                << name.toStdString() << ": " << check.name.toStdString() << ", " << check.arrangement.toStdString();
            ++checked;
        }
    }
    // Without this count the loops would pass even if the audit returned nothing. A student can be
    // checked in several distributions, so the count may exceed made.arranged.
    EXPECT_GE(checked, made.arranged) << "every arranged student sits the common exam";
}

TEST_F(SampleSchoolTest, TheSameSeedMakesTheSameSchool)
{
    korvel::testing::TempStore again{store::Engine::Sqlite};
    sample::fillSampleSchool(again.store(), again.folder(), wednesday, 7);
    // School numbers are unique, so ordering by them gives both schools one fixed order, and a
    // mismatch then means different students, not a different row order.
    const QString names = u"select ogr_adi || ogr_soyadi || sinif || ogr_no from ogrenciler order by ogr_no"_s;
    EXPECT_EQ(again.store().query(names).firstColumn(), column(names));
}

TEST_F(SampleSchoolTest, EveryHallsDoorListPrints)
{
    const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);
    for (const rooms::Hall &hall : rooms::allHalls(db.store())) {
        report::Report list;
        const store::Rows seats = distribution::hallSeats(db.store(), sample::distributionName, hall.place);
        prints::buildDoorList(list, templates, u"6x5=30"_s, seats, hall.place,
            {u"2026 - 2027"_s, u"I. DÖNEM"_s, sample::schoolName, u"ORTAK SINAV"_s}, {QImage(), u"Sağda"_s});
        list.prepare();
        ASSERT_GE(list.prepared().pageCount(), 1) << hall.place.toStdString();
        EXPECT_TRUE(list.prepared().problems.isEmpty())
            << hall.place.toStdString() << ": " << list.prepared().problems.join(u'\n').toStdString();
        // A page count alone would also pass for a list without its data. Finding the first
        // student's name on some page shows that the seats reached the print.
        bool named = false;
        for (const report::PreparedPage &page : list.prepared().pages)
            named = named || page.findText(seats.textAt(0, u"ogr_adi"_s)) != nullptr;
        EXPECT_TRUE(named) << "the first student of " << hall.place.toStdString();
    }
}

TEST_F(SampleSchoolTest, ExamPapersCarryEachClasssQuestions)
{
    if (korvel::testing::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    EXPECT_EQ(made.documents, made.classes);
    exampapers::HallPrintChoices choices;
    choices.distribution = sample::distributionName;
    choices.exam = sample::sampleExam();
    choices.lessons = {u"MATEMATİK"_s, u"MATEMATİK"_s, u"MATEMATİK"_s, u"MATEMATİK"_s};
    const exampapers::QuestionTree tree(db.folder());
    const QString hall = u"Resim Atölyesi"_s;
    const int seated = distribution::hallSeats(db.store(), sample::distributionName, hall).recordCount();
    const exampapers::PaperBatch batch = exampapers::hallPapers(db.store(), tree, choices, hall);
    // An empty hall would satisfy the later comparisons with zero papers, so a fair number of
    // students is required first.
    ASSERT_GT(seated, 10);
    ASSERT_EQ(batch.papers.size(), seated);
    EXPECT_TRUE(batch.notices.isEmpty()) << batch.notices.join(u' ').toStdString();
    // Declared before the report, so the folder with the converted documents is removed only after
    // the report that uses them is gone.
    QTemporaryDir cache;
    report::Report work(std::make_shared<documents::Library>(documents::Converter(cache.path())));
    const exampapers::PaperSheets sheets
        = exampapers::preparePapers(work, QString::fromUtf8(KORVEL_TEMPLATES_DIR), batch.papers);
    EXPECT_TRUE(sheets.notices.isEmpty()) << sheets.notices.join(u' ').toStdString();
    // At least one page for each student; a paper may run to more.
    EXPECT_GE(sheets.prepared.pageCount(), seated);
    int views = 0;
    for (const report::PreparedPage &page : sheets.prepared.pages) {
        for (const report::Primitive &p : page.primitives) {
            // Only views of a document whose name ends in _1.doc are counted, which makes one for
            // each paper, however many pages it has. The PDF path then shows that the document was
            // really converted.
            if (p.kind == report::PrimitiveKind::DocumentView && p.document.endsWith(u"_1.doc"_s)) {
                ++views;
                EXPECT_FALSE(sheets.prepared.documents->pdfPath(p.document).isEmpty()) << p.document.toStdString();
            }
        }
    }
    EXPECT_EQ(views, seated) << "each paper shows its class's page 1";
}

TEST(SampleDatabase, IsMadeAfreshInItsOwnFolderAndRefusesALink)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"ornek-okul"_s);
    {
        // The inner block closes the first sample before the same folder is opened again.
        sample::SampleDatabase first = sample::openSampleSchool(folder, wednesday, 1);
        // Emptying the table leaves a mark that only a new filling removes: the second opening
        // must count 600 again.
        first.store->exec(u"delete from ogrenciler"_s);
    }
    const sample::SampleDatabase second = sample::openSampleSchool(folder, wednesday, 1);
    EXPECT_EQ(second.store->filePath(), QDir(folder).filePath(u"korveldb.mdb"_s));
    EXPECT_EQ(second.store->query(u"select count(*) from ogrenciler"_s).firstColumn(), QStringList{u"600"_s})
        << "what was played with before is gone";

    const QString blocked = dir.filePath(u"kilitli"_s);
    // A folder already holds the name that the lock file needs, so the lock cannot be taken and
    // the opening must throw.
    ASSERT_TRUE(QDir().mkpath(blocked + u"/korveldb.mdb.kilit"_s)) << "a folder where the lock file goes";
    try {
        sample::openSampleSchool(blocked, wednesday, 1);
        // Reached only when nothing was thrown. An exception of another type passes the catch
        // below and fails the test as well.
        FAIL() << "a sample made beside a lock that is no lock file";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(u"bir klasör"_s)) << error.what();
    }

    const QString link = dir.filePath(u"baglanti"_s);
    // The link leads to the test's own temporary folder. Opening a sample replaces the database it
    // finds, so following a link would do that in the folder behind it.
    ASSERT_TRUE(QFile::link(dir.path(), link));
    try {
        sample::openSampleSchool(link, wednesday, 1);
        FAIL() << "a sample made through a link";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(u"bağlantı"_s)) << error.what();
    }
}

} // namespace

/*
 * Follows exam data from the store to the printed page, for the students' programme slips and for
 * the desk labels of a hall. Each test stores students, a hall and exams, distributes the
 * sittings, reads the result back as slips or labels and has a report lay them out. The prepared
 * pages are then searched for exact texts and pictures, and the report's list of problems must be
 * empty. Very long names are used to strain the layout.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/RankDraw.h"
#include "examweek/DeskLabels.h"
#include "examweek/ExamTakers.h"
#include "examweek/Programmes.h"
#include "examweek/WeekDistribution.h"
#include "examweek/WeekFacts.h"
#include "report/Report.h"
#include "rooms/Halls.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::examweek;
using korvel::testing::TempStore;

namespace {

const QString longName = u"Ayşe Gülizar Nur Çağlayan Karaosmanoğlu Şirin"_s; // 45 letters
const QString longSchool = u"Şehit Öğretmen Ayşe Gülizar Karaosmanoğlu Çok Programlı Anadolu Lisesi Ek"_s; // 73 letters

// Gives the texts of a page in the order of its primitives. The tests look for whole entries in
// this list, so a name split over two primitives would not be found.
QStringList texts(const korvel::report::PreparedPage &page)
{
    QStringList out;
    for (const auto &primitive : page.primitives) {
        if (primitive.kind == korvel::report::PrimitiveKind::Text)
            out << primitive.text;
    }
    return out;
}

TEST(ProgrammeSlips, AStudentWithSixExamsGetsEveryExamWithHallAndSeatOnAReadableSlip)
{
    ASSERT_EQ(longName.size(), 45);
    ASSERT_EQ(longSchool.size(), 73);
    TempStore db;
    // Words 0 to 4 become the first name and the sixth word, "Şirin", the surname. Joined by a
    // space they give longName again, which the slip must show.
    db.addStudent(u"HAZIRLIK/A"_s, 1207, longName.section(u' ', 0, 4), longName.section(u' ', 5));
    for (int n = 1; n <= 5; ++n)
        db.addStudent(u"HAZIRLIK/A"_s, n);
    korvel::rooms::insertHall(db.store(), {1, u"Konferans Salonu"_s, {}, {}, 120, u"A"_s, 8});
    const QString subjects[] = {u"Matematik"_s, u"Fizik"_s, u"Kimya"_s, u"Biyoloji"_s, u"Tarih"_s, u"Coğrafya"_s};
    // Two exams a day for three days: i / 2 gives days 0, 0, 1, 1, 2, 2 and the hour alternates
    // between 1 and 3. No two exams share a date and hour, so there are six sittings.
    for (int i = 0; i < 6; ++i) {
        addExamWithTakers(db.store(),
            {subjects[i], korvel::registry::examDate(QDate(2027, 1, 11 + i / 2)), u"%1. Ders"_s.arg(1 + 2 * (i % 2)),
                u"1. Dönem"_s, u"1. Yazılı"_s},
            {{u"HAZIRLIK"_s}, {}});
    }
    WeekRequest request;
    for (const Sitting &sitting : loadSittings(db.store()))
        request.sittings.append({sitting, usableHalls(db.store())});
    request.sittings.removeLast(); // the last sitting is not distributed yet
    korvel::distribution::RankDraw ranks(7);
    ASSERT_EQ(distributeWeek(db.store(), request, [&ranks] { return ranks.next(); }).count(SittingOutcome::Made), 5);

    const QList<StudentProgramme> programmes = classProgrammes(db.store(), loadSittings(db.store()), u"HAZIRLIK/A"_s);
    // Six students, with 1207 last after numbers 1 to 5. At four slips to a sheet that slip lands
    // on the second page, which is the page searched below.
    ASSERT_EQ(programmes.size(), 6);
    const StudentProgramme &slip = programmes.last();
    EXPECT_EQ(slip.name, longName);
    EXPECT_EQ(slip.number, u"1207"_s);
    ASSERT_EQ(slip.lines.size(), 6);
    EXPECT_EQ(slip.lines[0].date, u"11.01.2027"_s);
    EXPECT_EQ(slip.lines[1].hour, u"3. Ders"_s);
    EXPECT_EQ(slip.lines[5].lesson, u"Coğrafya"_s);
    // Each sitting has one exam and both lists run in time order, so line i of the slip belongs to
    // sitting i of the request. The seat is compared with the stored row, since the draw decides
    // it.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slip.lines[i].hall, u"Konferans Salonu"_s);
        const auto stored = db.store().query(u"select yer_no from tablo where dagitim_adi = ? and ogr_no = 1207"_s,
            {request.sittings[i].sitting.distributionName()});
        EXPECT_EQ(slip.lines[i].seat, stored.text(0));
    }
    EXPECT_TRUE(slip.lines[5].hall.isEmpty()) << "the sitting not yet distributed has no seat";

    korvel::report::Report report;
    buildProgrammeSlips(report, longSchool, programmes);
    report.prepare();
    ASSERT_EQ(report.prepared().pageCount(), 2) << "four slips to a sheet";
    EXPECT_TRUE(report.prepared().problems.isEmpty()) << report.prepared().problems.join(u'\n').toStdString();
    const QStringList second = texts(report.prepared().pages[1]);
    for (const QString &expected : {longSchool, longName, u"No: 1207   Sınıf: HAZIRLIK/A"_s, u"Coğrafya"_s,
             u"(dağıtılmadı)"_s, slip.lines[0].seat})
        EXPECT_TRUE(second.contains(expected)) << expected.toStdString();
}

// The parameter pairs a sheet format with the number of labels that fit on one sheet of it.
class DeskLabelSheets : public ::testing::TestWithParam<std::tuple<LabelSheet, int>>
{
};

TEST_P(DeskLabelSheets, CarryEverySeatOfA42SeatHallReadablyWithThePhotosThereAre)
{
    const auto [sheet, perSheet] = GetParam();
    TempStore db;
    // Odd numbers go to 9/A and even ones to 10/A, 21 each, which fills the hall of 42. Only
    // student 7 gets the long name.
    for (int n = 1; n <= 42; ++n)
        db.addStudent(n % 2 ? u"9/A"_s : u"10/A"_s, n, n == 7 ? longName.section(u' ', 0, 4) : u"AD"_s,
            n == 7 ? longName.section(u' ', 5) : u"SOYAD"_s);
    korvel::rooms::insertHall(db.store(), {1, u"Fen Bilimleri Laboratuvarı"_s, {}, {}, 42, u"A"_s, 6});
    addExamWithTakers(db.store(),
        {u"Matematik"_s, korvel::registry::examDate(QDate(2027, 1, 11)), u"1. Ders"_s, u"1. Dönem"_s, u"1. Yazılı"_s},
        {{u"9"_s, u"10"_s}, {}});
    const Sitting sitting = loadSittings(db.store()).first();
    korvel::distribution::RankDraw ranks(3);
    ASSERT_EQ(distributeWeek(db.store(), {{{sitting, usableHalls(db.store())}}}, [&ranks] { return ranks.next(); })
                  .count(SittingOutcome::Made),
        1);
    const QString photos = db.folder() + u"/resimler"_s;
    QDir().mkpath(photos);
    // A new QImage has undefined pixels, so it is filled before it is saved.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(photos + u"/7.jpg"_s));
    QFile(photos + u"/8.jpg"_s).open(QIODevice::WriteOnly); // empty: cannot be read

    const QList<DeskLabel> labels = deskLabels(db.store(), sitting.distributionName());
    ASSERT_EQ(labels.size(), 42);
    korvel::report::Report report;
    const QStringList unreadable = buildDeskLabels(report, labels, sheet, photos);
    report.prepare();
    // Only student 8, whose file exists but cannot be read, is reported. The 40 students with no
    // photo file at all are not.
    EXPECT_EQ(unreadable, QStringList{u"8 AD SOYAD"_s});
    // Rounds up to whole sheets: 65 / 24 gives 2 pages for 24 labels a sheet, and 55 / 14 gives 3
    // for 14.
    EXPECT_EQ(report.prepared().pageCount(), (42 + perSheet - 1) / perSheet);
    EXPECT_TRUE(report.prepared().problems.isEmpty()) << report.prepared().problems.join(u'\n').toStdString();
    int pictures = 0;
    QStringList all;
    for (const auto &page : report.prepared().pages) {
        all << texts(page);
        for (const auto &primitive : page.primitives)
            pictures += primitive.kind == korvel::report::PrimitiveKind::Picture ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(all.contains(longName));
    // The count takes whole texts, so "Sıra No: 1" is not also found in "Sıra No: 12". Every seat
    // must have exactly one label.
    for (int seat = 1; seat <= 42; ++seat)
        EXPECT_EQ(all.count(u"Sıra No: %1"_s.arg(seat)), 1) << seat;
    EXPECT_EQ(all.count(u"Salon: Fen Bilimleri Laboratuvarı"_s), 42);
}

INSTANTIATE_TEST_SUITE_P(Sheets, DeskLabelSheets,
    ::testing::Values(std::tuple{LabelSheet::ThreeByEight, 24}, std::tuple{LabelSheet::TwoBySeven, 14}),
    [](const auto &sheetCase) {
        // The name becomes part of the test's name, where GoogleTest accepts only letters, digits
        // and underscores.
        return std::string(std::get<0>(sheetCase.param) == LabelSheet::ThreeByEight ? "ThreeByEight" : "TwoBySeven");
    });

} // namespace

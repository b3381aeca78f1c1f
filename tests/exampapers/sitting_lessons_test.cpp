/*
 * Checks how the exams of one sitting become the two heading lines printed on a class's paper. A
 * helper builds the sitting from exams and their takers, which are matched by position, so the
 * third exam goes to the third entry, class 11/B. The tests then compare the heading lines per
 * class and the text reported when an exam has no matching list entry.
 */
#include "QStringPrinter.h"
#include "exampapers/SittingLessons.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::exampapers;
using korvel::examweek::Exam;
using korvel::examweek::Takers;

namespace {

korvel::examweek::Sitting sitting(const QList<Exam> &exams, const QList<Takers> &takers)
{
    // The tests put their exams on one date and lesson hour, so they look only at the first
    // sitting.
    return korvel::examweek::buildSittings(exams, takers, {u"9/A"_s, u"9/B"_s, u"10/A"_s, u"11/A"_s, u"11/B"_s})
        .first();
}

const QString date = u"12.01.2027"_s;

TEST(SittingLessons, EachClassGetsTheLessonLinesOfItsExam)
{
    const auto week
        = sitting({{u"Matematik"_s, date, u"3. Ders"_s, u"1. Dönem"_s, u"1. Yazılı"_s},
                      {u"Fizik"_s, date, u"3. Ders"_s, u"2. Dönem"_s, u"3. Yazılı"_s},
                      {u"Din Kültürü ve Ahlak Bilgisi"_s, date, u"3. Ders"_s, u"1. Dönem"_s, u"2. Yazılı"_s}},
            {{{u"9"_s}, {}}, {{u"10"_s}, {}}, {{}, {u"11/B"_s}}});
    struct Case
    {
        QString className;
        QString lessonLine;
        QString examLine;
    };
    // The comparison is exact, spaces included: "3. Yazılı" must come out as "III. YAZILI SORULARI
    // " with its closing space. Class 12/A has no exam, so both of its lines stay empty.
    const QList<Case> cases = {
        {u"9/B"_s, u"MATEMATİK DERSİ I. DÖNEM"_s, u"I.  YAZILI SORULARI "_s},
        {u"10/A"_s, u"FİZİK DERSİ II. DÖNEM"_s, u"III. YAZILI SORULARI "_s},
        {u"11/B"_s, u"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ DERSİ I. DÖNEM"_s, u"II. YAZILI SORULARI "_s},
        {u"11/A"_s, u"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ DERSİ I. DÖNEM"_s, u"II. YAZILI SORULARI "_s}, // its level's exam
        {u"12/A"_s, {}, {}},
    };
    for (const Case &c : cases) {
        const PaperLines lines = paperLinesOf(week, c.className);
        EXPECT_EQ(lines.lessonLine, c.lessonLine) << c.className.toStdString();
        EXPECT_EQ(lines.examLine, c.examLine) << c.className.toStdString();
    }
    EXPECT_TRUE(sittingListProblems(week).isEmpty());
}

TEST(SittingLessons, AnExamNumberTheListsDoNotOfferIsNamed)
{
    const auto week = sitting({{u"Kimya"_s, date, u"1. Ders"_s, u"1. Dönem"_s, u"5. Yazılı"_s}}, {{{u"9"_s}, {}}});
    EXPECT_TRUE(examItemOf(week.exams.first().exam).isEmpty());
    EXPECT_EQ(sittingListProblems(week), u"\"5. Yazılı\" için \"Yazılı No\" listesinde bir seçenek yok (9 Kimya)."_s);
}

} // namespace

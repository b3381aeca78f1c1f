/*
 * Fills a store with a whole made-up school and counts what it made. fillSampleSchool() runs the
 * steps in the order in which they need each other: students and halls first, then the
 * arrangements that refer to them, the exam week, the distributions and at last the invigilators.
 * The class and hall lists are fixed in code, while names, student numbers and seating ranks come
 * from one generator passed through the steps. Steps that report a refusal instead of throwing
 * have it turned into an exception here.
 */
#include "sample/SampleSchool.h"

#include "distribution/WizardRun.h"
#include "examweek/ExamTakers.h"
#include "examweek/WeekDistribution.h"
#include "registry/ClassName.h"
#include "registry/ExamDate.h"
#include "registry/ImportWriter.h"
#include "rooms/Halls.h"
#include "sample/SampleArrangements.h"
#include "sample/SampleDocuments.h"
#include "sample/SampleNames.h"
#include "sample/SampleTeachers.h"
#include "store/SchoolName.h"
#include "store/Store.h"

#include <QList>
#include <random>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sample {

namespace {

struct SampleClass
{
    QString level;
    QString branch;
    int students;
};

// 16 classes, 600 students.
QList<SampleClass> sampleClasses()
{
    QList<SampleClass> classes;
    const QList<std::pair<QString, QString>> levels{
        {u"HAZIRLIK"_s, u"AB"_s}, {u"9"_s, u"ABCD"_s}, {u"10"_s, u"ABCD"_s}, {u"11"_s, u"ABC"_s}, {u"12"_s, u"ABC"_s}};
    // Each letter of the second string makes one class, so the levels give 2 + 4 + 4 + 3 + 3 = 16
    // classes. Their sizes are filled in below, once the list is complete.
    for (const auto &[level, branches] : levels) {
        for (const QChar branch : branches)
            classes.append({level, QString(branch), 0});
    }
    for (qsizetype i = 0; i < classes.size(); ++i)
        classes[i].students = i % 2 == 0 ? 38 : 37;
    return classes;
}

// Halls of several shapes: classrooms, a conference hall of 120 seats, a
// laboratory, the library and a workshop of odd rows: 600 seats, one a student.
QList<rooms::Hall> sampleHalls()
{
    QList<rooms::Hall> halls;
    qint64 number = 1;
    // Thirteen classrooms of 30 give 390 seats, and the four halls below add 120 + 24 + 36 + 30 to
    // reach 600. The number is padded to two digits, as in "Derslik 01". storeArrangements() finds
    // the classrooms by the word "Derslik" and names "Konferans Salonu" outright, so these names
    // must stay in step with it.
    for (int i = 1; i <= 13; ++i)
        halls.append({number++, u"Derslik %1"_s.arg(i, 2, 10, QChar(u'0')), i <= 7 ? u"1. Kat"_s : u"2. Kat"_s,
            u"A Blok"_s, 30, u"A"_s, 6});
    halls.append({number++, u"Konferans Salonu"_s, u"Zemin Kat"_s, u"B Blok"_s, 120, u"B"_s, 12});
    halls.append({number++, u"Kimya Laboratuvarı"_s, u"Zemin Kat"_s, u"A Blok"_s, 24, u"B"_s, 4});
    halls.append({number++, u"Kütüphane"_s, u"1. Kat"_s, u"B Blok"_s, 36, u"B"_s, 6});
    halls.append({number++, u"Resim Atölyesi"_s, u"Zemin Kat"_s, u"B Blok"_s, 30, u"A"_s, 5});
    return halls;
}

int storeStudents(store::Store &store, const QList<SampleClass> &classes, std::mt19937 &random)
{
    registry::ImportWriter writer(store);
    qint64 number = 100;
    int stored = 0;
    for (const SampleClass &c : classes) {
        for (int i = 0; i < c.students; ++i) {
            // Steps of 1 to 3 leave gaps as in a real register but still keep each number unique
            // and rising; the first is 101 to 103 and the last is at most 1900.
            number += 1 + random() % 3;
            const MadeUpName student = madeUpName(random);
            // The running count goes on across classes, so the last student gets 600, which is
            // also the value returned.
            writer.add({registry::joinClassName(c.level, c.branch), QString::number(number), number, student.name,
                student.surname, student.gender, ++stored});
        }
    }
    writer.commit();
    return stored;
}

// Monday to Friday of the week that holds `firstDay`: six sittings, one of them
// two exams at once, each with the levels that sit it.
int storeExamWeek(store::Store &store, const QDate &firstDay)
{
    struct WeekExam
    {
        // Days after Monday, so 0 is Monday and 4 is Friday.
        int day;
        QString hour;
        QString subject;
        QStringList levels;
    };
    const QList<WeekExam> exams{
        {0, u"3. Ders"_s, u"Matematik"_s, {u"HAZIRLIK"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s}},
        {1, u"3. Ders"_s, u"Tarih"_s, {u"9"_s, u"10"_s}},
        {1, u"3. Ders"_s, u"Fizik"_s, {u"11"_s, u"12"_s}},
        {1, u"5. Ders"_s, u"Biyoloji"_s, {u"9"_s}},
        {2, u"3. Ders"_s, u"Kimya"_s, {u"10"_s, u"11"_s}},
        {3, u"3. Ders"_s, u"Müzik"_s, {u"HAZIRLIK"_s}},
        {4, u"2. Ders"_s, u"Beden Eğitimi"_s, {u"12"_s}},
    };
    // Qt counts Monday as 1 and Sunday as 7. A Wednesday therefore moves back 2 days (1 - 3) and a
    // Sunday 6, to the Monday before it.
    const QDate monday = firstDay.addDays(1 - firstDay.dayOfWeek());
    for (const WeekExam &exam : exams)
        examweek::addExamWithTakers(store,
            {exam.subject, registry::examDate(monday.addDays(exam.day)), exam.hour, u"1. Dönem"_s, u"1. Yazılı"_s},
            {exam.levels, {}});
    // Counts exams, 7, and not sittings: Tarih and Fizik share a day and an hour and so form one
    // sitting.
    return int(exams.size());
}

// One distribution per sitting of the week, over every hall, as "Oturumları Dağıt" makes them.
int distributeWeek(store::Store &store, const QList<rooms::Hall> &halls, std::mt19937 &random)
{
    examweek::WeekRequest request;
    // The sittings are read back from the store, so storeExamWeek() must have run before this.
    for (const examweek::Sitting &sitting : examweek::loadSittings(store)) {
        examweek::SittingPlan plan{sitting, {}};
        for (const rooms::Hall &hall : halls)
            plan.halls.append({QString::number(hall.number), hall.place, hall.capacity, hall.capacity});
        request.sittings.append(plan);
    }
    // Draws 0 to 9999 from the shared generator, held by reference, so that these draws also
    // follow from the seed and move it on for the next step.
    const auto rank = [&random] { return int(random() % 10000); };
    const examweek::WeekResult result = examweek::distributeWeek(store, request, rank);
    // One sitting that could not be distributed is enough to give up, since the later steps expect
    // the whole week.
    if (result.count(examweek::SittingOutcome::Made) != request.sittings.size())
        throw std::runtime_error(
            u"sınav haftası dağıtılamadı: %1"_s.arg(result.message(request.sittings.size())).toStdString());
    return int(request.sittings.size());
}

void distribute(
    store::Store &store, const QList<SampleClass> &classes, const QList<rooms::Hall> &halls, std::mt19937 &random)
{
    distribution::WizardRequest request;
    for (const SampleClass &c : classes)
        request.classes.append({c.level, c.branch, c.students, c.students});
    for (const rooms::Hall &hall : halls)
        request.halls.append({QString::number(hall.number), hall.place, hall.capacity, hall.capacity});
    request.name = distributionName;
    request.neighbourRule = true;
    QString refusal;
    distribution::WizardHooks hooks;
    // The wizard reports through this hook, and the last text it gave is kept for the exception.
    // The hook refers to the local variable, so it must not be used after this function returns.
    hooks.message = [&refusal](const QString &text) { refusal = text; };
    const auto rank = [&random] { return int(random() % 10000); };
    if (!distribution::runWizard(store, request, rank, hooks))
        throw std::runtime_error(u"dağıtım yapılamadı: %1"_s.arg(refusal).toStdString());
}

} // namespace

SampleContents fillSampleSchool(store::Store &store, const QString &dataFolder, const QDate &firstDay, quint32 seed)
{
    // The only generator of the run. The calls below take from it in turn, so swapping two of
    // them, or drawing once more in one, gives another school for the same seed.
    std::mt19937 random(seed);
    SampleContents made;
    store::saveSchoolName(store, schoolName);
    const QList<SampleClass> classes = sampleClasses();
    made.classes = int(classes.size());
    made.students = storeStudents(store, classes, random);
    const QList<rooms::Hall> halls = sampleHalls();
    for (const rooms::Hall &hall : halls) {
        rooms::insertHall(store, hall);
        made.hallSeats += int(hall.capacity);
    }
    made.halls = int(halls.size());
    // Needs the students in the store, and must come before both distributions so that they can
    // take the arrangements into account.
    made.arranged = storeArrangements(store, halls);
    made.exams = storeExamWeek(store, firstDay);
    distribute(store, classes, halls, random);
    made.sittings = distributeWeek(store, halls, random);
    // Runs after distributeWeek() because the invigilators are planned for the halls of the
    // distributed sittings.
    made.teachers = storeTeachersAndDuties(store, random);
    QStringList classNames;
    for (const SampleClass &c : classes)
        classNames.append(registry::joinClassName(c.level, c.branch));
    made.documents = writeQuestionDocuments(dataFolder, classNames);
    return made;
}

} // namespace korvel::sample

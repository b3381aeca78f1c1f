/*
 * Checks an exam week for conflicts and words each one in Turkish. findClashes() runs five checks
 * in turn, each appending to one shared list, so the result is grouped by kind in the order of the
 * calls and, within a kind, mostly follows the order of the given sittings.
 * WeekFacts::seatsBySitting must run parallel to the sittings, because seats are looked up by a
 * sitting's position.
 */
#include "examweek/Clashes.h"

#include "examweek/ExamTakers.h"
#include "registry/ClassName.h"

#include <QLocale>
#include <map>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// Callers pass at least one class: one gives "9/A sınıfı", two give "9/A, 9/B sınıfları".
QString classList(const QStringList &classes)
{
    return classes.size() == 1 ? classes.first() + u" sınıfı"_s : classes.join(u", "_s) + u" sınıfları"_s;
}

// Groups digits the Turkish way, so 1250 reads "1.250".
QString count(qint64 number)
{
    return QLocale(QLocale::Turkish).toString(number);
}

void classesInTwoExams(const QList<Sitting> &sittings, QList<Clash> &clashes)
{
    for (const Sitting &sitting : sittings) {
        for (qsizetype a = 0; a < sitting.exams.size(); ++a) {
            // Starting at a + 1 compares each pair once: exams 0, 1 and 2 give 0-1, 0-2 and 1-2. A
            // class in all three is therefore reported once for each pair.
            for (qsizetype b = a + 1; b < sitting.exams.size(); ++b) {
                QStringList both;
                for (const QString &name : sitting.exams[a].classes) {
                    if (sitting.exams[b].classes.contains(name))
                        both << name;
                }
                if (both.isEmpty())
                    continue;
                clashes.append({ClashKind::ClassInTwoExams,
                    u"%1 oturumunda %2 iki sınava birden giriyor: %3 ve %4."_s.arg(
                        sitting.when(), classList(both), sitting.exams[a].label(), sitting.exams[b].label())});
            }
        }
    }
}

// Classes with the same exams on a day are named together.
void tooManyInOneDay(const QList<Sitting> &sittings, int most, QList<Clash> &clashes)
{
    // The hash has no order, so this list keeps the days as they first appear in the sittings.
    QStringList days;
    QHash<QString, QHash<QString, QStringList>> examsByDayAndClass;
    for (const Sitting &sitting : sittings) {
        // Without a valid day the raw date text is the key, so sittings with the same text still
        // count as one day.
        const QString day = sitting.day.isValid() ? sitting.day.toString(u"dd.MM.yyyy"_s) : sitting.date;
        if (!days.contains(day))
            days << day;
        for (const SittingExam &exam : sitting.exams) {
            for (const QString &name : exam.classes)
                examsByDayAndClass[day][name] << sitting.hour.trimmed() + u' ' + exam.exam.subject;
        }
    }
    for (const QString &day : days) {
        const QHash<QString, QStringList> &byClass = examsByDayAndClass[day];
        QStringList classes = byClass.keys();
        registry::sortClassNames(classes);
        QList<std::pair<QStringList, QStringList>> groups; // exams, classes
        for (const QString &name : classes) {
            const QStringList &exams = byClass[name];
            // With a limit of 2, two exams pass and three are a clash.
            if (exams.size() <= most)
                continue;
            // Lists are equal only with the same exams in the same order; they are all filled in
            // sitting order, so classes with the same exams match. Searching a list instead of a
            // hash keeps the groups in class order.
            auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == exams; });
            if (group == groups.end())
                groups.append({exams, {name}});
            else
                group->second << name;
        }
        for (const auto &[exams, names] : groups) {
            // The exam texts are filled in last, so a percent sign in a subject cannot be taken
            // for one of the other markers.
            clashes.append({ClashKind::TooManyInOneDay,
                u"%1 günü %2 %3 sınava giriyor (okulun sınırı günde %4): %5."_s.arg(day, classList(names))
                    .arg(exams.size())
                    .arg(most)
                    .arg(exams.join(u", "_s))});
        }
    }
}

void tooFewSeats(const QList<Sitting> &sittings, const WeekFacts &facts, QList<Clash> &clashes)
{
    for (qsizetype i = 0; i < sittings.size(); ++i) {
        const qint64 students = sittingStudents(sittings[i], facts.studentsByClass);
        // value() gives 0 past the end of the list, so a sitting without an entry clashes as soon
        // as it has one student. As many students as seats is no clash.
        const qint64 seats = facts.seatsBySitting.value(i);
        if (students <= seats)
            continue;
        QStringList exams;
        for (const SittingExam &exam : sittings[i].exams)
            exams << exam.label();
        clashes.append({ClashKind::TooFewSeats,
            u"%1 oturumunda (%2) %3 öğrenci sınava giriyor, seçili salonlarda ise %4 kullanılabilir yer var."_s.arg(
                sittings[i].when(), exams.join(u", "_s), count(students), count(seats))});
    }
}

void examsWithoutClasses(const QList<Sitting> &sittings, QList<Clash> &clashes)
{
    for (const Sitting &sitting : sittings) {
        for (const SittingExam &exam : sitting.exams) {
            if (!exam.classes.isEmpty())
                continue;
            QString why;
            // Levels are tested before classes because addExamWithTakers() stores classes only
            // where no level was chosen.
            if (exam.takers.isEmpty())
                why = u"giren düzey ya da sınıf seçilmemiş"_s;
            else if (!exam.takers.levels.isEmpty())
                why = u"%1 düzeyinde kayıtlı sınıf yok"_s.arg(exam.takers.levels.join(u", "_s));
            else
                why = u"seçilen sınıflar (%1) kayıtlı değil"_s.arg(exam.takers.classes.join(u", "_s));
            clashes.append({ClashKind::ExamWithoutClasses,
                u"%1 oturumundaki %2 sınavına giren sınıf yok: %3."_s.arg(sitting.when(), exam.exam.subject, why)});
        }
    }
}

void classesWithoutExam(const QList<Sitting> &sittings, const QStringList &classNames, QList<Clash> &clashes)
{
    // All classes without an exam share one clash.
    QStringList without;
    for (const QString &name : classNames) {
        if (isPlaceholderClass(name))
            continue;
        const bool sits
            = std::any_of(sittings.begin(), sittings.end(), [&](const Sitting &s) { return s.examOf(name); });
        if (!sits)
            without << name;
    }
    registry::sortClassNames(without);
    if (!without.isEmpty()) {
        clashes.append(
            {ClashKind::ClassWithoutExam, u"%1 bu haftanın hiçbir sınavına girmiyor."_s.arg(classList(without))});
    }
}

} // namespace

QList<Clash> findClashes(const QList<Sitting> &sittings, const WeekFacts &facts)
{
    QList<Clash> clashes;
    classesInTwoExams(sittings, clashes);
    tooManyInOneDay(sittings, facts.mostExamsInADay, clashes);
    tooFewSeats(sittings, facts, clashes);
    examsWithoutClasses(sittings, clashes);
    classesWithoutExam(sittings, facts.classNames, clashes);
    return clashes;
}

bool stopsDistribution(ClashKind kind)
{
    // A new ClashKind is reported without stopping the distribution unless it is added here.
    return kind == ClashKind::ClassInTwoExams || kind == ClashKind::TooFewSeats;
}

qint64 sittingStudents(const Sitting &sitting, const QHash<QString, qint64> &studentsByClass)
{
    qint64 students = 0;
    // A class missing from the hash adds 0.
    for (const QString &name : sitting.classes())
        students += studentsByClass.value(name);
    return students;
}

} // namespace korvel::examweek

/*
 * Turns calendar exams into sittings: exams of the same day and hour are grouped, their takers
 * matched with the stored classes, and the groups sorted by time. loadSittings reads the store and
 * leaves the grouping to buildSittings, which needs no store. A sitting's distribution name, made
 * from its time and its exams' labels, is the key by which its rows in `tablo` are found, so a
 * change to those parts gives another key.
 */
#include "examweek/Sittings.h"

#include "examweek/ExamTakers.h"
#include "registry/ClassName.h"
#include "registry/ClassNames.h"
#include "store/Store.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// Chosen levels win: single classes count only when no level is chosen. Walking the stored classes
// keeps their order and drops a chosen class that is not stored.
QStringList classesOf(const Takers &takers, const QStringList &classNames)
{
    QStringList classes;
    for (const QString &name : classNames) {
        if (isPlaceholderClass(name))
            continue;
        const bool taking
            = takers.levels.isEmpty() ? takers.classes.contains(name) : takers.levels.contains(registry::levelOf(name));
        if (taking)
            classes << name;
    }
    return classes;
}

SittingExam sittingExam(const Exam &exam, const Takers &takers, const QStringList &classNames)
{
    SittingExam sitting{exam, takers, classesOf(takers, classNames), takers.levels};
    // With no level chosen, the levels come from the chosen classes, each once: 9/A, 9/B and 10/C
    // give 9 and 10.
    if (sitting.levels.isEmpty()) {
        for (const QString &name : takers.classes) {
            if (!sitting.levels.contains(registry::levelOrName(name)))
                sitting.levels << registry::levelOrName(name);
        }
    }
    return sitting;
}

// A strict ordering, as std::stable_sort requires. Readable days come before unreadable ones, and
// numbered hours before those without a number. Comparing numbers puts "2. Ders" before "10.
// Ders", which text order would reverse.
bool earlier(const Sitting &a, const Sitting &b)
{
    if (a.day.isValid() != b.day.isValid())
        return a.day.isValid();
    if (a.day != b.day)
        return a.day < b.day;
    if (!a.day.isValid() && a.date != b.date)
        return a.date < b.date;
    const int hourA = leadingNumber(a.hour);
    const int hourB = leadingNumber(b.hour);
    if (hourA != hourB)
        return (hourA == 0) != (hourB == 0) ? hourA != 0 : hourA < hourB;
    return a.hour < b.hour;
}

// An unreadable date matches only another unreadable one with exactly the same text; spaces around
// the hour do not matter.
bool sameTime(const Sitting &sitting, const Exam &exam, const QDate &day)
{
    const bool sameDay = day.isValid() ? sitting.day == day : !sitting.day.isValid() && sitting.date == exam.date;
    return sameDay && sitting.hour.trimmed() == exam.hour.trimmed();
}

} // namespace

QString SittingExam::label() const
{
    return (levels.isEmpty() ? QString() : levels.join(u", "_s) + u' ') + exam.subject;
}

QString Sitting::when() const
{
    // Written from the day that was read, so two spellings of one date give the same name.
    const QString dateText = day.isValid() ? day.toString(u"dd.MM.yyyy"_s) : date;
    return dateText + u' ' + hour.trimmed();
}

QString Sitting::distributionName() const
{
    QStringList labels;
    for (const SittingExam &exam : exams)
        labels << exam.label();
    return when() + u" - "_s + labels.join(u", "_s);
}

QStringList Sitting::classes() const
{
    QStringList all;
    for (const SittingExam &exam : exams) {
        for (const QString &name : exam.classes) {
            if (!all.contains(name))
                all << name;
        }
    }
    // Names were gathered exam by exam, so the order across exams has to be restored.
    registry::sortClassNames(all);
    return all;
}

const SittingExam *Sitting::examOf(const QString &className) const
{
    for (const SittingExam &exam : exams) {
        if (exam.classes.contains(className))
            return &exam;
    }
    return nullptr;
}

QDate readExamDate(const QString &date)
{
    const QString text = date.trimmed();
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate day = locale.toDate(text, format);
    // A two-digit year is read into the 1900s, so 27 comes out as 1927 and is moved to 2027.
    if (day.isValid() && !format.contains(u"yyyy"_s) && day.year() < 2000)
        day = day.addYears(100);
    if (!day.isValid())
        day = QDate::fromString(text, u"d.M.yyyy"_s);
    return day;
}

int leadingNumber(const QString &text)
{
    static const QRegularExpression pattern(u"^\\s*(\\d+)"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    // A number too large for int also gives 0, as toInt returns 0 on failure.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<Sitting> buildSittings(const QList<Exam> &exams, const QList<Takers> &takers, const QStringList &classNames)
{
    QList<Sitting> sittings;
    for (qsizetype i = 0; i < exams.size(); ++i) {
        const Exam &exam = exams[i];
        const QDate day = readExamDate(exam.date);
        auto sitting
            = std::find_if(sittings.begin(), sittings.end(), [&](const Sitting &s) { return sameTime(s, exam, day); });
        if (sitting == sittings.end()) {
            sittings.append({exam.date, day, exam.hour, {}});
            // append may move the list's storage and so invalidate the old iterator; it is taken
            // again.
            sitting = sittings.end() - 1;
        }
        // An exam without an entry in takers gets an empty Takers, and so no classes.
        sitting->exams.append(sittingExam(exam, i < takers.size() ? takers[i] : Takers{}, classNames));
    }
    std::stable_sort(sittings.begin(), sittings.end(), earlier);
    return sittings;
}

QList<Sitting> loadSittings(store::Store &store)
{
    // The same list goes to both calls, which keeps takers and exams matched by index.
    const QList<Exam> exams = allExams(store);
    return buildSittings(exams, takersOf(store, exams), registry::classNamesWithoutEmptyName(store));
}

QStringList sittingHalls(store::Store &store, const Sitting &sitting)
{
    // A hall's place in the order is its lowest dagitim_no, the second column.
    const store::Rows rows
        = store.query(u"select salon, min(dagitim_no) from tablo where dagitim_adi = ? group by salon order by 2"_s,
            {sitting.distributionName()});
    return rows.firstColumn();
}

} // namespace korvel::examweek

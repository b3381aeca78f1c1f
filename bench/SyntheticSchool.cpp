/*
 * Generates a school of a given size in memory and writes it to a store. shapeOf() turns the
 * student count into a number of classes and halls, makeSchool() fills the classes with named
 * students numbered in sequence, and writeSchool() inserts the result in one transaction. The
 * random seed depends on the student count alone, so a size starts from the same random sequence
 * on each call, which keeps benchmark data comparable.
 */
#include "SyntheticSchool.h"

#include "TurkishNames.h"
#include "store/Store.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

constexpr int levels[] = {9, 10, 11, 12};
constexpr int levelCount = 4;
constexpr int maxClasses = 196;
constexpr int hallSeats = 30;
constexpr int desksPerRow = 6;

// Letters as in spreadsheet columns: 0 gives A, 25 gives Z, 26 gives AA. The i - 1 in both places
// is needed because this numbering has no zero digit.
QString branchName(int index)
{
    QString name;
    for (int i = index + 1; i > 0; i = (i - 1) / 26)
        name.prepend(QChar(u'A' + (i - 1) % 26));
    return name;
}

QList<rooms::Hall> makeHalls(int count)
{
    QList<rooms::Hall> halls;
    for (int i = 0; i < count; ++i) {
        rooms::Hall hall;
        hall.number = i + 1;
        hall.place = u"Salon %1"_s.arg(i + 1, 4, 10, QChar(u'0'));
        hall.floor = u"%1. Kat"_s.arg(i / 25);
        hall.building = i % 2 == 0 ? u"Ana Bina"_s : u"Ek Bina"_s;
        hall.capacity = hallSeats;
        hall.type = i % 2 == 0 ? u"A"_s : u"B"_s;
        hall.desksPerRow = desksPerRow;
        halls.append(hall);
    }
    return halls;
}

} // namespace

SchoolShape shapeOf(int students)
{
    // 3000 students give 20 classes per level, so 80 classes, and 100 halls. The clamp keeps at
    // least one class per level and at most 49: 10000 students give 67, cut to 49, so 196 classes.
    const int perLevel = int(std::lround(students * 20.0 / 3000.0));
    return {std::clamp(perLevel, 1, maxClasses / levelCount) * levelCount, (students + hallSeats - 1) / hallSeats};
}

int SyntheticClass::boys() const
{
    return int(std::count_if(students.begin(), students.end(),
        [](const SyntheticStudent &s) { return s.gender == genderText(Gender::Boy); }));
}

int SyntheticClass::girls() const
{
    return int(students.size()) - boys();
}

int SyntheticSchool::studentCount() const
{
    int count = 0;
    for (const SyntheticClass &c : classes)
        count += int(c.students.size());
    return count;
}

SyntheticSchool makeSchool(int students)
{
    std::mt19937 random(20261221u + quint32(students));
    TurkishNames names(random);
    std::bernoulli_distribution girl(0.5);

    SyntheticSchool school;
    school.name = u"Korvel Anadolu Lisesi"_s;
    const SchoolShape shape = shapeOf(students);
    const int classCount = shape.classes;
    const int perLevel = classCount / levelCount;
    qint64 nextNumber = 101;
    for (int c = 0; c < classCount; ++c) {
        SyntheticClass schoolClass;
        // With 20 classes per level, class 45 falls in level 11 with branch index 5, which is F.
        schoolClass.level = QString::number(levels[c / perLevel]);
        schoolClass.branch = branchName(c % perLevel);
        // The remainder goes to the first classes: 3000 students in 80 classes make 40 classes of
        // 38 and 40 of 37.
        const int size = students / classCount + (c < students % classCount ? 1 : 0);
        for (int s = 0; s < size; ++s) {
            const Gender gender = girl(random) ? Gender::Girl : Gender::Boy;
            // Braces evaluate from left to right, so the given name is drawn before the surname
            // whatever the compiler.
            schoolClass.students.append({nextNumber++, names.givenName(gender), names.surname(), genderText(gender)});
        }
        school.classes.append(std::move(schoolClass));
    }
    school.halls = makeHalls(shape.halls);
    return school;
}

void writeSchool(store::Store &store, const SyntheticSchool &school)
{
    store::Transaction transaction(store);
    store.exec(u"insert into okul_bilgisi (okul_adi) values (?)"_s, {school.name});
    // Prepared once and run again for each student; the values passed below must follow the column
    // order named here.
    store::Command student = store.prepare(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s);
    for (const SyntheticClass &c : school.classes) {
        const QString className = c.name();
        for (const SyntheticStudent &s : c.students)
            student.run({className, s.studentNumber, s.givenName, s.surname, s.gender});
    }
    for (const rooms::Hall &hall : school.halls)
        rooms::insertHall(store, hall);
    transaction.commit();
}

} // namespace korvel::bench

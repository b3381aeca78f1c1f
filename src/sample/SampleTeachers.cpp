/*
 * Stores 45 teachers with different names and then has the invigilators of the week assigned.
 * Branches, the exemption and the missing days follow from a teacher's position in the run, and
 * only the names are random. The sittings must be in the store beforehand, and the assignment
 * comes after the last teacher is saved so that it can choose among them all.
 */
#include "sample/SampleTeachers.h"

#include "examweek/Sittings.h"
#include "invigilation/TeacherRecords.h"
#include "invigilation/WeekSittings.h"
#include "sample/SampleNames.h"

#include <QLocale>
#include <QSet>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::sample {

namespace {

// Expects upper case, as madeUpName() gives it: the first letter of each word stays and the rest
// is lowered by Turkish rules, so "IŞIK" becomes "Işık" and not "Işik".
QString titleCase(const QString &upper)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QStringList words = upper.split(u' ');
    for (QString &word : words)
        word = word.left(1) + turkish.toLower(word.mid(1));
    return words.join(u' ');
}

} // namespace

int storeTeachersAndDuties(store::Store &store, std::mt19937 &random)
{
    const QStringList branches{u"Matematik"_s, u"Türk Dili ve Edebiyatı"_s, u"Tarih"_s, u"Coğrafya"_s, u"Fizik"_s,
        u"Kimya"_s, u"Biyoloji"_s, u"İngilizce"_s, u"Almanca"_s, u"Müzik"_s, u"Görsel Sanatlar"_s, u"Beden Eğitimi"_s,
        u"Din Kültürü ve Ahlak Bilgisi"_s, u"Felsefe"_s, u"Rehberlik"_s};
    const QList<examweek::Sitting> week = examweek::loadSittings(store);
    QSet<QString> names;
    int stored = 0;
    while (stored < 45) {
        const MadeUpName made = madeUpName(random);
        const QString name = titleCase(made.name) + u' ' + titleCase(made.surname);
        // A repeated name is drawn again without counting, so exactly 45 teachers are stored.
        if (names.contains(name))
            continue;
        names.insert(name);
        invigilation::Teacher teacher;
        teacher.name = name;
        // The 15 branches go round three times. Rehberlik falls on 14, 29 and 44, and only the
        // first of these is exempt.
        teacher.branch = branches[stored % branches.size()];
        // The head of guidance takes no duty; every seventh teacher misses a whole day of the week.
        teacher.exempt = teacher.branch == u"Rehberlik"_s && stored < branches.size();
        // Holds for 3, 10, 17, 24, 31 and 38. In a week of six sittings these pick a different
        // sitting each. The test for an empty week also guards the division by its size.
        if (stored % 7 == 3 && !week.isEmpty())
            teacher.unavailable.append({week[stored % week.size()].date, QString()});
        invigilation::saveTeacher(store, teacher);
        ++stored;
    }
    const invigilation::Assignment assigned = invigilation::assignInvigilators(store, QString(), true);
    if (!assigned.plan.shortfalls.isEmpty())
        throw std::runtime_error(
            u"gözetmenler atanamadı: %1 salon eksik kaldı."_s.arg(assigned.plan.shortfalls.size()).toStdString());
    return stored;
}

} // namespace korvel::sample

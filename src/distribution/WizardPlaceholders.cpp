/*
 * Fills a run's spare seats with placeholder students. largestPlaceholderNumbers reads the numbers
 * already in use, planPlaceholders works out the new rows and numbers in memory, and
 * insertPlaceholders stores them. Because planning writes nothing, a plan can be refused before
 * the run opens its transaction.
 */
#include "distribution/WizardPlaceholders.h"

#include "registry/ClassName.h"
#include "registry/Placeholders.h"
#include "store/Rows.h"
#include "store/Store.h"
#include "store/Values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

const QString noBranch = u"YOK"_s;

// The last drop wins: counts 5, 3, 4, 2 drop at positions 1 and 3, so 3 is returned. An empty list
// also gives 0, so the caller must not index with the result then.
qsizetype chosenLevel(const QList<LevelCount> &counts)
{
    qsizetype chosen = 0;
    for (qsizetype i = 0; i + 1 < counts.size(); ++i) {
        if (counts[i].count > counts[i + 1].count)
            chosen = i + 1;
    }
    return chosen;
}

// Placeholder numbers are 1000 x level + k, so the level must be a number,
// and one small enough for that product.
bool usableLevel(const QString &level)
{
    return store::isWholeNumber(level) && qAbs(store::wholeNumber(level)) < 1'000'000'000'000;
}

} // namespace

PlaceholderNumbers largestPlaceholderNumbers(store::Store &store, const QList<WizardClass> &classes)
{
    PlaceholderNumbers largest;
    for (const LevelCount &level : levelCounts(classes)) {
        const QString className = registry::joinClassName(level.level, noBranch);
        const store::Rows rows = store.query(u"select max(ogr_no) from ogrenciler where sinif = ?"_s, {className});
        // max over no rows is null, not 0; such a class gets no entry and planPlaceholders falls
        // back to 0.
        if (!rows.value(0).isNull())
            largest.insert(className, rows.number(0));
    }
    return largest;
}

PlaceholderPlan planPlaceholders(QList<WizardClass> classes, qint64 spareSeats, PlaceholderNumbers largest)
{
    PlaceholderPlan plan;
    QList<LevelCount> counts = levelCounts(classes);
    // Without spare seats the list comes back unchanged. With some, classes must not be empty,
    // since a level is picked from counts by index.
    for (qint64 spare = spareSeats; spare > 0; --spare) {
        LevelCount &level = counts[chosenLevel(counts)];
        if (!usableLevel(level.level)) {
            plan.refusal = u"Yeni yönteme göre dağıtımda sınıf seviyesi tam sayı olmalıdır; \"%1\" seviyesine boş "
                           "öğrenci eklenemez. Hiçbir kayıt yapılmadı."_s.arg(level.level);
            // Placeholders planned in earlier rounds are dropped, so a refused plan has nothing to
            // insert.
            plan.students.clear();
            return plan;
        }
        // The raised count steers the next round: counts 5 and 3 with 3 spare seats become 5 and
        // 4, then 5 and 5, then 6 and 5.
        ++level.count;
        auto row = std::find_if(classes.begin(), classes.end(),
            [&level](const WizardClass &c) { return c.level == level.level && c.branch == noBranch; });
        if (row == classes.end()) {
            classes.append({level.level, noBranch, 1, 1});
            row = classes.end() - 1;
        } else {
            ++row->students;
            ++row->toSeat;
        }
        // For level 9 the first new row gives 9001. If 9003 is already stored, the number is 9004,
        // and the next round takes 9005 because largest is updated below.
        const qint64 number
            = std::max(1000 * store::wholeNumber(level.level) + row->students, largest.value(row->name()) + 1);
        largest.insert(row->name(), number);
        plan.students.append({row->name(), number});
    }
    plan.classes = std::move(classes);
    return plan;
}

void insertPlaceholders(store::Store &store, const QList<Placeholder> &students)
{
    registry::PlaceholderWriter writer(store);
    for (const Placeholder &p : students)
        writer.write(p.className, p.studentNumber);
}

} // namespace korvel::distribution

/*
 * Reads the students who take part, gives them random ranks and sorts each class into the order in
 * which it will be seated. drawClassPools makes one query, then handles the chosen classes in list
 * order: filter, draw, sort, store as a pool. Ranks stay in memory here; writing them is left to
 * the run.
 */
#include "distribution/WizardPools.h"

#include "store/Store.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Upper case as Turkish writes it: "i" becomes "İ", "ı" becomes "I".
QString genderKey(QString gender)
{
    // The replacement must come first, since toUpper would turn "i" into a plain "I" and "i" and
    // "ı" would become the same letter.
    return gender.replace(u'i', u'İ').toUpper();
}

// The students taking part, by class, in insertion order: one read for the run.
QHash<QString, QList<PoolStudent>> takingPartByClass(store::Store &store)
{
    const store::Rows rows = store.query(u"select sinif, rowid, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from "
                                         "ogrenciler where muaf = false order by rowid"_s);
    QHash<QString, QList<PoolStudent>> students;
    for (int row = 0; row < rows.recordCount(); ++row) {
        students[rows.textAt(row, 0)].append({rows.at(row, 1).toLongLong(), rows.at(row, 2),
            rows.textAt(row, 3) + u' ' + rows.textAt(row, 4), rows.textAt(row, 5)});
    }
    return students;
}

void putInSeatingOrder(QList<PoolStudent> &students, bool genderGrouped)
{
    if (!genderGrouped) {
        std::stable_sort(students.begin(), students.end(),
            [](const PoolStudent &a, const PoolStudent &b) { return a.rank < b.rank; });
        return;
    }
    // The folded gender is worked out once per student and kept beside the student, rather than
    // again in each comparison.
    QList<std::pair<QString, PoolStudent>> keyed;
    keyed.reserve(students.size());
    for (const PoolStudent &s : students)
        keyed.append({genderKey(s.gender), s});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        // Groups follow the text order of their keys, so "ERKEK" comes before "KIZ" and an empty
        // gender before both.
        return a.first != b.first ? a.first < b.first : a.second.rank < b.second.rank;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        students[i] = keyed[i].second;
}

} // namespace

ClassPools drawClassPools(store::Store &store, const QList<WizardClass> &classes, bool genderGrouped,
    const RankSource &rank, const RunProgress &progress, const StudentsTakingPart &only)
{
    ClassPools pools;
    const QHash<QString, QList<PoolStudent>> takingPart = takingPartByClass(store);
    const qsizetype classCount = classes.size();
    int studentsDone = 0;
    for (qsizetype r = 0; r < classCount; ++r) {
        // The class in progress counts as done: with 3 classes the values are 33, 66 and 100.
        const int classesDone = int((r + 1) * 100 / classCount);
        progress(classesDone, studentsDone);
        // A class without students gives an empty list and still gets a pool, so the later count
        // check sees 0 for it.
        QList<PoolStudent> students = takingPart.value(classes[r].name());
        // A class missing from the filter stays whole, while one listed with an empty set loses
        // all its students.
        if (const auto numbers = only.constFind(classes[r].name()); numbers != only.constEnd()) {
            students.removeIf(
                [&numbers](const PoolStudent &s) { return !numbers->contains(s.studentNumber.toLongLong()); });
        }
        for (qsizetype s = 0; s < students.size(); ++s) {
            studentsDone = int((s + 1) * 100 / students.size());
            progress(classesDone, studentsDone);
            // Ranks are drawn in rowid order and after filtering, so a student left out uses up no
            // draw.
            students[s].rank = rank();
        }
        putInSeatingOrder(students, genderGrouped);
        pools.insert(classes[r].name(), {std::move(students)});
    }
    return pools;
}

} // namespace korvel::distribution

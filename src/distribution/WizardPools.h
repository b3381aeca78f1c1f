#pragma once

#include "distribution/WizardLists.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

struct PoolStudent
{
    qint64 rowId = 0;
    QVariant studentNumber;
    QString name; // first name, one blank, surname
    QString gender;
    int rank = 0;
};

// The students of one class who take part, in seating order; the ones
// before `next` are seated. Ranks and seats are kept here until the run
// writes them all at once.
struct ClassPool
{
    QList<PoolStudent> students;
    qsizetype next = 0;

    bool hasCandidate() const { return next < students.size(); }
    const PoolStudent &take() { return students[next++]; }
};

using ClassPools = QHash<QString, ClassPool>;

// Class name -> the school numbers that alone take part of that class.
using StudentsTakingPart = QHash<QString, QSet<qint64>>;

// A new rank from 0 to 9999 for every call.
using RankSource = std::function<int()>;
// Classes done and students of the current class done, each 0 to 100.
using RunProgress = std::function<void(int classes, int students)>;

// Draws a rank for every student of the chosen classes who takes part, in
// list order, and returns each class's students in seating order: by rank,
// or grouped by gender first (letter case folded the Turkish way, so "Kız",
// "kız" and "KIZ" form one group). Ties keep the stored order. A class
// named in `only` gives only the students of its numbers.
ClassPools drawClassPools(store::Store &store, const QList<WizardClass> &classes, bool genderGrouped,
    const RankSource &rank, const RunProgress &progress, const StudentsTakingPart &only = {});

} // namespace korvel::distribution

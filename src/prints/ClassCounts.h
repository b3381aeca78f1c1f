#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::prints {

// How many students of each class, and of each level, sit in one hall: the
// count cells of the seating sheet and of the counted control list.

struct ClassCount
{
    QString className;
    QString count; // decimal text, as the scratch table keeps it
    bool operator==(const ClassCount &) const = default;
};

struct LevelTotal
{
    QString level;
    qint64 total = 0;
    bool operator==(const LevelTotal &) const = default;
};

// One entry per distinct class in order of first appearance. With no
// students, a single entry whose class and count are empty.
QList<ClassCount> countClasses(const QStringList &classesInOrder);

// The counts in the order the scratch table `snf_siralama` reads them back
// by class name: the byte order of their UTF-8 text.
QList<ClassCount> sortByClassName(QList<ClassCount> counts);

// Whether a print leaves its counts in `snf_siralama`. A "Hepsi" run writes
// only the last hall's, which is all the table is left holding anyway.
enum class ScratchTable { Keep, Skip };

// Empties `snf_siralama` and fills it with these counts.
void keepInScratchTable(store::Store &store, const QList<ClassCount> &counts);

// The counts of a hall's rows (column `sinif`), sorted by class name.
QList<ClassCount> sortedClassCounts(store::Store &store, const store::Rows &rows, ScratchTable scratch);

enum class LevelKey {
    Text, // the seating sheet: levels equal when their texts are
    WholeNumber, // the counted list: "09" and "9" are one level, shown as 9;
                 // a level that is no number (HAZIRLIK) still counts under its text
};

// Levels in order of first appearance in the counts, each with its total.
QList<LevelTotal> levelTotals(const QList<ClassCount> &counts, LevelKey key);

// How the class count cells of a sheet stand: `perColumn` cells a column
// from the left, at most `columns` columns side by side (so that they stop
// short of the level cells), further columns in a block below the first.
struct CountGrid
{
    int perColumn = 1;
    int columns = 1;
    QSizeF cell;

    QRectF cellBox(int m) const;
    // The bottom of the lowest of this many cells.
    qreal bottom(qsizetype cells) const;
};

} // namespace korvel::prints

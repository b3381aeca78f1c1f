/*
 * Runs the distribution wizard on two generated schools and prints, as Markdown rows, how many
 * same-level students sit next to each other and how long each run took. printNeighbourTable
 * writes the heading and gives each school a store in a temporary folder. printSchool then makes
 * five distributions in a fixed order, since the later rows compare with the ones stored before.
 * For each row, run() times the wizard and printRow counts the pairs from the seats it stored.
 */
#include "NeighbourTable.h"

#include "Stopwatch.h"
#include "SyntheticSchool.h"
#include "WizardJob.h"
#include "distribution/DistributionAudit.h"
#include "distribution/RankDraw.h"
#include "registry/ClassName.h"
#include "registry/Placeholders.h"
#include "rooms/HallLayout.h"
#include "rooms/Halls.h"
#include "store/Rows.h"
#include "store/Store.h"
#include "store/StoreLocation.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

// Desk-mates, front/back, across the aisle, diagonal.
using PairCounts = std::array<int, 4>;

// Same-level pairs of the stored distribution, from where the desk layout
// puts each seat: side by side in a row is a desk-mate when the left seat
// stands in an odd column (columns pair 1-2, 3-4, ...), else across the
// aisle; one row apart in one column is front/back; one row and one
// column apart is diagonal. Placeholders ("BOŞ BOŞ") are empty desks.
PairCounts countPairs(store::Store &store, const QString &name)
{
    // The columns are read by position below, so the order of this list and the indexes 0 to 3
    // must change together.
    const store::Rows rows
        = store.query(u"select salon, yer_no, sinif, ogr_adi from tablo where dagitim_adi = ?"_s, {name});
    QHash<QString, QHash<std::pair<int, int>, QString>> levelAt; // hall -> (column, row) -> level
    QHash<QString, std::optional<rooms::DeskLayout>> layouts;
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString hall = rows.textAt(r, 0);
        if (!layouts.contains(hall)) {
            const std::optional<rooms::Hall> row = rooms::findHall(store, hall);
            // A hall that is not found is remembered as having no layout, so it is looked up once
            // and its seats are skipped.
            layouts.insert(hall, row ? rooms::hallLayout(*row) : std::nullopt);
        }
        const std::optional<rooms::DeskLayout> &layout = layouts[hall];
        const int seat = int(rows.at(r, 1).toLongLong());
        // Seats count from 1 to the layout's capacity; a number outside that range has no desk to
        // compare.
        if (!layout || seat < 1 || seat > layout->capacity() || registry::isPlaceholderSeat(rows.textAt(r, 3)))
            continue;
        const rooms::DeskPlace p = layout->place(seat);
        // insert replaces, so if two rows name the same place in a hall, the later one counts.
        levelAt[hall].insert({p.column, p.row}, registry::levelOrName(rows.textAt(r, 2)));
    }
    PairCounts counts{};
    for (auto hall = levelAt.cbegin(); hall != levelAt.cend(); ++hall) {
        for (auto seat = hall->cbegin(); seat != hall->cend(); ++seat) {
            const auto [column, row] = seat.key();
            // A place nobody sits in yields an empty string, which matches no level that has a
            // name. The checks look only to the right and to the next row, so each pair is found
            // from one of its two ends and counted once.
            auto same = [&](int c, int r) { return hall->value({c, r}) == seat.value(); };
            if (same(column + 1, row))
                ++counts[column % 2 == 1 ? 0 : 2];
            if (same(column, row + 1))
                ++counts[1];
            // Both diagonals into the next row are needed: the one down to the left is not seen
            // from the other seat, which looks only at later rows.
            counts[3] += (same(column + 1, row + 1) ? 1 : 0) + (same(column - 1, row + 1) ? 1 : 0);
        }
    }
    return counts;
}

// The school of levels 320/300/280/250 in 36 halls of mixed shapes.
void writeMixedSchool(store::Store &store)
{
    store::Transaction transaction(store);
    store::Command student = store.prepare(
        u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s);
    const int perLevel[] = {320, 300, 280, 250};
    qint64 number = 100;
    for (int l = 0; l < 4; ++l) {
        for (int i = 0; i < perLevel[l]; ++i) {
            // Sections hold 32 students: the 320 of level 9 fill 9/A to 9/J, and the 250 of level
            // 12 run from 12/A to 12/H, with 26 in the last.
            const QString className = u"%1/%2"_s.arg(9 + l).arg(QChar(u'A' + i / 32));
            // The braces are evaluated left to right, so the surname takes the number already
            // raised: the first student is 101 with surname "101". The count runs on across the
            // levels, so no number repeats.
            student.run({className, ++number, u"Öğrenci"_s, QString::number(number), i % 2 ? u"Kız"_s : u"Erkek"_s});
        }
    }
    for (int h = 1; h <= 36; ++h) {
        // Hall 1 gets 24 + 7 = 31 seats, hall 3 gets 24 + 21 % 19 = 26. All 36 add up to 1,194 for
        // 1,150 students, so a change here or in perLevel can use up the 44 spare seats.
        const int seats = 24 + (h * 7) % 19; // 24 to 42
        const int desksPerRow = 4 + (h * 3) % 5; // 4 to 8
        rooms::insertHall(
            store, {h, u"Salon %1"_s.arg(h, 2, 10, QChar(u'0')), {}, {}, seats, h % 2 ? u"A"_s : u"B"_s, desksPerRow});
    }
    transaction.commit();
}

double run(store::Store &store, distribution::WizardRequest request, quint32 seed)
{
    distribution::RankDraw ranks(seed);
    QString told;
    distribution::WizardHooks hooks;
    // Each message overwrites the one before, so the last one is at hand as the reason if the run
    // is refused.
    hooks.message = [&told](const QString &text) { told = text; };
    bool done = false;
    const double seconds = secondsOf([&] {
        done = bool(distribution::runWizard(
            store, request, [&ranks] { return ranks.next(); }, hooks));
    });
    // The exception leaves while printRow's arguments are still being evaluated, so a refused run
    // prints no row and ends the table.
    if (!done)
        throw std::runtime_error(u"The wizard refused the run: %1"_s.arg(told).toStdString());
    return seconds;
}

void printRow(QTextStream &out, store::Store &store, const QString &school, const QString &what, const QString &name,
    const QString &earlier, double seconds)
{
    const PairCounts pairs = countPairs(store, name);
    // The two-string arg fills %1 and %2 in one step. Each call after it takes the lowest number
    // left, so they must follow the order of the pair columns.
    out << u"| %1 | %2 | %3 | %4 | %5 | %6 |"_s.arg(school, what)
               .arg(pairs[0])
               .arg(pairs[1])
               .arg(pairs[2])
               .arg(pairs[3]);
    if (earlier.isEmpty()) {
        // Three empty cells keep the row as wide as the heading when there is nothing to compare
        // with.
        out << u" | | |"_s;
    } else {
        const distribution::RotationFigures f = distribution::compareDistributions(store, earlier, name);
        out << u" %1 | %2 | %3 |"_s.arg(f.sameHall).arg(f.sameSeat).arg(f.sameNeighbour);
    }
    out << u" %1 |\n"_s.arg(seconds, 0, 'f', 2);
    // Shows the row as soon as its run is done, not after the whole school.
    out.flush();
}

// One school: the plain run and the rule run at the first sitting, then
// at a second sitting (new ranks) the rule alone and with the rotation.
void printSchool(QTextStream &out, store::Store &store, const QString &school)
{
    // One request is changed from row to row and settings carry over, which is why the rule is
    // switched off again for the second sitting. run() is an argument of printRow, so the
    // distribution is stored before its pairs are counted.
    distribution::WizardRequest request = wholeSchoolRequest(store, u"1. sınav, seçeneksiz"_s);
    printRow(out, store, school, u"1st sitting, no option"_s, request.name, {}, run(store, request, 1u));
    request.name = u"1. sınav, kurallı"_s;
    request.neighbourRule = true;
    printRow(out, store, school, u"1st sitting, rule"_s, request.name, {}, run(store, request, 1u));
    request.name = u"2. sınav, seçeneksiz"_s;
    request.neighbourRule = false;
    printRow(out, store, school, u"2nd sitting, no option"_s, request.name, u"1. sınav, seçeneksiz"_s,
        run(store, request, 2u));
    request.name = u"2. sınav, kurallı"_s;
    request.neighbourRule = true;
    printRow(out, store, school, u"2nd sitting, rule"_s, request.name, u"1. sınav, kurallı"_s, run(store, request, 2u));
    request.name = u"2. sınav, kural ve farklı yer"_s;
    // Only this run tells the wizard of the earlier distribution; the two rows above merely
    // compare with one. All three use seed 2, so they differ by their options and not by the draw.
    request.earlierDistribution = u"1. sınav, kurallı"_s;
    printRow(out, store, school, u"2nd sitting, rule and rotation"_s, request.name, u"1. sınav, kurallı"_s,
        run(store, request, 2u));
}

} // namespace

void printNeighbourTable(QTextStream &out)
{
    out << u"\nSame-level neighbour pairs by kind, counted from the desk layout; the last three columns "
           "against the first sitting\n\n"_s;
    out << u"| school | run | desk-mates | front/back | across the aisle | diagonal | same hall | same seat | "
           "same neighbour | s |\n|---|---|---:|---:|---:|---:|---:|---:|---:|---:|\n"_s;
    {
        // Declared before the store so that it is destroyed after it: the database is released
        // before its folder is deleted.
        QTemporaryDir folder;
        const auto store = store::Store::open(store::databasePath(folder.path()));
        writeSchool(*store, makeSchool(3000));
        printSchool(out, *store, u"synthetic 3,000 / 100 halls"_s);
    }
    {
        QTemporaryDir folder;
        const auto store = store::Store::open(store::databasePath(folder.path()));
        writeMixedSchool(*store);
        printSchool(out, *store, u"320/300/280/250 / 36 mixed halls"_s);
    }
}

} // namespace korvel::bench

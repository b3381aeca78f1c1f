/*
 * Turns a classic plan into seated rows in memory and stores them later. The constructor refreshes
 * the desks out of use, asks for a refusal and, if there is none, draws the ranks and places the
 * students. place() then either fills m_rows and m_ranks or sets m_refusal and leaves those two as
 * they were. write() stores just what these two members hold.
 */
#include "distribution/ClassicRun.h"

#include "distribution/ClassicChecks.h"
#include "distribution/ClassicLevels.h"
#include "distribution/ClassicPlacement.h"
#include "store/RowBatch.h"
#include "store/Store.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct Candidate
{
    qint64 studentNumber;
    QString studentName;
    int rank;
};

// A class's students that take part, in rank order, ties by number: the k-th
// of this list is the class's k-th seated student.
QList<Candidate> candidates(store::Store &store, const QString &className, const StudentRanks &ranks)
{
    const store::Rows rows = store.query(
        u"select ogr_no, ogr_adi, ogr_soyadi from ogrenciler where sinif = ? and muaf = false"_s, {className});
    QList<Candidate> list;
    list.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        const qint64 studentNumber = rows.at(row, 0).toLongLong();
        list.append({studentNumber, rows.textAt(row, 1) + u' ' + rows.textAt(row, 2), ranks.of(studentNumber)});
    }
    // The student number decides between equal ranks because std::sort is not stable; without it,
    // which student is the k-th of a class could vary.
    std::sort(list.begin(), list.end(), [](const Candidate &a, const Candidate &b) {
        return a.rank != b.rank ? a.rank < b.rank : a.studentNumber < b.studentNumber;
    });
    return list;
}

QString countChanged(const ChosenClass &chosen, qsizetype found)
{
    return u"%1 sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede %2, veritabanında %3 "
           "öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz."_s.arg(chosen.className)
               .arg(chosen.size)
               .arg(found);
}

} // namespace

ClassicRun::ClassicRun(store::Store &store, ClassicPlan plan, const std::function<int()> &nextRank)
    : m_name(plan.name)
{
    loadDesksOutOfUse(store, plan);
    m_refusal = classicRefusal(store, plan);
    if (m_refusal.isEmpty())
        place(store, plan, StudentRanks::draw(store, nextRank));
}

void ClassicRun::place(store::Store &store, const ClassicPlan &plan, const StudentRanks &ranks)
{
    QHash<QString, QList<Candidate>> classes;
    for (const ChosenClass &chosen : plan.classes) {
        const QList<Candidate> found = candidates(store, chosen.className, ranks);
        // The placement below is given the plan's frozen counts, not the lists read here. With 30
        // in the plan and 29 found, k = 30 would point past the end of the list, so any difference
        // refuses the run.
        if (found.size() != chosen.size) {
            m_refusal = countChanged(chosen, found.size());
            return;
        }
        classes.insert(chosen.className, found);
    }
    const QList<ClassicSeat> seats = placeStudents(buildLevels(plan.classes), plan.roomList());
    m_rows.reserve(seats.size());
    for (const ClassicSeat &seat : seats) {
        // k counts from 1 and the list from 0, so k = 1 takes the first student in rank order.
        const Candidate &student = classes[seat.className][seat.k - 1];
        m_rows.append({seat.className, seat.k, seat.runningNo, seat.room, student.studentNumber, student.studentName,
            seat.seatNo});
    }
    // Kept last, so a run refused in the loop above still holds its default ranks.
    m_ranks = ranks;
}

void ClassicRun::write(store::Store &store) const
{
    store::Transaction transaction(store, u"Klasik dağıtım"_s);
    m_ranks.write(store);
    store::RowBatch insert = store::RowBatch::insertInto(store, u"tablo"_s,
        {u"sinif"_s, u"sira_no"_s, u"dagitim_no"_s, u"dagitim_adi"_s, u"salon"_s, u"ogr_no"_s, u"ogr_adi"_s,
            u"yer_no"_s});
    for (const Row &row : m_rows)
        insert.add({row.className, row.orderInClass, row.runningNo, m_name, row.room, row.studentNumber,
            row.studentName, row.seatNo});
    insert.flush();
    transaction.commit();
}

} // namespace korvel::distribution

#include "distribution/ClassicRun.h"

#include "distribution/ClassicChecks.h"
#include "distribution/ClassicLevels.h"
#include "distribution/ClassicPlacement.h"
#include "store/Store.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

struct Candidate {
    qint64 ogrNo;
    QString ogrAdi;
    int rank;
};

// A class's students that take part, in rank order, ties by number: the k-th
// of this list is the class's k-th seated student.
QList<Candidate> candidates(store::Store &store, const QString &sinif, const StudentRanks &ranks)
{
    const store::Rows rows = store.query(
        u"select ogr_no, ogr_adi, ogr_soyadi from ogrenciler where sinif = ? and muaf = false"_s, {sinif});
    QList<Candidate> list;
    list.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        const qint64 ogrNo = rows.at(row, 0).toLongLong();
        list.append({ogrNo, rows.textAt(row, 1) + u' ' + rows.textAt(row, 2), ranks.of(ogrNo)});
    }
    std::sort(list.begin(), list.end(),
        [](const Candidate &a, const Candidate &b) { return a.rank != b.rank ? a.rank < b.rank : a.ogrNo < b.ogrNo; });
    return list;
}

QString countChanged(const ChosenClass &chosen, qsizetype found)
{
    return u"%1 sınıfının mevcudu, sınıf listeye eklendikten sonra değişmiş: listede %2, veritabanında %3 "
           "öğrenci var. Sınıfı listeden çıkarıp yeniden ekleyiniz."_s.arg(chosen.sinif)
               .arg(chosen.mevcut)
               .arg(found);
}

} // namespace

ClassicRun::ClassicRun(store::Store &store, const ClassicPlan &plan, const std::function<int()> &nextRank)
    : m_name(plan.name)
    , m_refusal(classicRefusal(store, plan))
{
    if (m_refusal.isEmpty())
        place(store, plan, StudentRanks::draw(store, nextRank));
}

void ClassicRun::place(store::Store &store, const ClassicPlan &plan, const StudentRanks &ranks)
{
    QHash<QString, QList<Candidate>> classes;
    for (const ChosenClass &chosen : plan.classes) {
        const QList<Candidate> found = candidates(store, chosen.sinif, ranks);
        if (found.size() != chosen.mevcut) {
            m_refusal = countChanged(chosen, found.size());
            return;
        }
        classes.insert(chosen.sinif, found);
    }
    const QList<ClassicSeat> seats = placeStudents(buildLevels(plan.classes), plan.roomList());
    m_rows.reserve(seats.size());
    for (const ClassicSeat &seat : seats) {
        const Candidate &student = classes[seat.sinif][seat.k - 1];
        m_rows.append({seat.sinif, seat.k, seat.dagitimNo, seat.salon, student.ogrNo, student.ogrAdi, seat.yerNo});
    }
    m_ranks = ranks;
}

void ClassicRun::write(store::Store &store) const
{
    store::Transaction transaction(store);
    m_ranks.write(store);
    store::Command insert
        = store.prepare(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                        "values (?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (const Row &row : m_rows)
        insert.run({row.sinif, row.siraNo, row.dagitimNo, m_name, row.salon, row.ogrNo, row.ogrAdi, row.yerNo});
    transaction.commit();
}

} // namespace korvel::distribution

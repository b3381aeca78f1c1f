/*
 * Reads and writes the invigilation rules, the duties and the exams behind each planned sitting.
 * The two writers clear their tables and insert anew inside one transaction, so a caller changing
 * one setting has to load the settings, change them and save the whole. Row order in the duty
 * table carries meaning: duties are written in list order and read back by rowid.
 */
#include "invigilation/DutyRecords.h"

#include "store/RowBatch.h"
#include "store/Store.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

InvigilationSettings loadSettings(store::Store &store)
{
    InvigilationSettings settings;
    // With no row stored, the struct's own defaults stand: 40 students and no branch rule.
    store::Rows rows = store.query(u"select iki_gozetmen_siniri, brans_kurali from gozetmen_ayari"_s);
    if (!rows.isEmpty()) {
        settings.twoAbove = int(rows.number(0));
        settings.avoidOwnBranch = rows.boolean(u"brans_kurali"_s);
    }
    store::Rows halls = store.query(u"select salon_yeri, sayi from salon_gozetmen_sayisi"_s);
    for (; !halls.eof(); halls.next())
        settings.perHall.insert(halls.text(0), int(halls.number(1)));
    return settings;
}

void saveSettings(store::Store &store, const InvigilationSettings &settings)
{
    store::Transaction transaction(store);
    store.exec(u"delete from gozetmen_ayari"_s);
    store.exec(u"insert into gozetmen_ayari (iki_gozetmen_siniri, brans_kurali) values (?, ?)"_s,
        {settings.twoAbove, settings.avoidOwnBranch});
    store.exec(u"delete from salon_gozetmen_sayisi"_s);
    for (auto hall = settings.perHall.cbegin(); hall != settings.perHall.cend(); ++hall) {
        // A count of 0 or less is not written, which is how a hall loses its own number: after the
        // next load perHall has no entry for it and the general rule applies.
        if (hall.value() > 0)
            store.exec(
                u"insert into salon_gozetmen_sayisi (salon_yeri, sayi) values (?, ?)"_s, {hall.key(), hall.value()});
    }
    transaction.commit();
}

QList<Duty> loadDuties(store::Store &store)
{
    QList<Duty> duties;
    store::Rows rows = store.query(u"select oturum, salon, ogretmen_no from gozetmen_gorevi order by rowid"_s);
    for (; !rows.eof(); rows.next())
        duties.append({rows.text(0), rows.text(1), int(rows.number(2))});
    return duties;
}

QHash<QString, QString> plannedSittingExams(store::Store &store)
{
    QHash<QString, QString> exams;
    store::Rows rows = store.query(u"select oturum, sinavlar from gozetmen_oturumu"_s);
    for (; !rows.eof(); rows.next())
        exams.insert(rows.text(0), rows.text(1));
    return exams;
}

void replaceDuties(store::Store &store, const QList<Duty> &duties, const QList<PlanSitting> &sittings)
{
    store::Transaction transaction(store, u"Gözetmen görevlendirmesi"_s);
    // Read before the delete below, which would otherwise lose the exams of sittings that
    // `sittings` does not hold.
    const QHash<QString, QString> before = plannedSittingExams(store);
    store.exec(u"delete from gozetmen_oturumu"_s);
    QHash<QString, QString> exams;
    for (const PlanSitting &sitting : sittings)
        exams.insert(sitting.key(), sitting.exams());
    QSet<QString> kept;
    for (const Duty &duty : duties) {
        // A sitting has a duty for each invigilator but gets one row here: five duties in two
        // sittings insert two rows.
        if (kept.contains(duty.sitting))
            continue;
        kept.insert(duty.sitting);
        // The exams of the given sittings win; a sitting with duties that is not among them keeps
        // the exams recorded earlier. These texts are what later lets a moved sitting be
        // recognised.
        store.exec(u"insert into gozetmen_oturumu (oturum, sinavlar) values (?, ?)"_s,
            {duty.sitting, exams.value(duty.sitting, before.value(duty.sitting, u""_s))});
    }
    store.exec(u"delete from gozetmen_gorevi"_s);
    store::RowBatch batch
        = store::RowBatch::insertInto(store, u"gozetmen_gorevi"_s, {u"oturum"_s, u"salon"_s, u"ogretmen_no"_s});
    // Added in the order of the plan, since loadDuties sorts by rowid. The flush has to come
    // before the commit, so that the batch belongs to the same transaction as the deletes.
    for (const Duty &duty : duties)
        batch.add({duty.sitting, duty.hall, duty.teacher});
    batch.flush();
    transaction.commit();
}

} // namespace korvel::invigilation

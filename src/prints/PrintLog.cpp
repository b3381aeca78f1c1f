/*
 * Writes prints into the table yazdirma_kaydi and answers which halls were printed and when.
 * logPrint adds the rows; printedHalls and lastPrinted find them again by the same kind key,
 * distribution and hall, so all three must go through printKindKey.
 */
#include "prints/PrintLog.h"

#include "store/Store.h"
#include "store/Values.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

QString printKindKey(PrintKind kind)
{
    // There is no default case, so compilers that check enum switches can point out a kind added
    // without a key.
    switch (kind) {
    case PrintKind::DoorList:
        return u"kapi_listesi"_s;
    case PrintKind::SeatingSheet:
        return u"oturma_plani"_s;
    case PrintKind::ControlList:
        return u"kontrol_listesi"_s;
    case PrintKind::CountedList:
        return u"sayili_kontrol_listesi"_s;
    case PrintKind::ExamPlaceList:
        return u"sinav_yeri_listesi"_s;
    case PrintKind::ExamPapers:
        return u"yazili_kagidi"_s;
    case PrintKind::HeaderPrint:
        return u"baslik"_s;
    case PrintKind::ResultList:
        return u"sonuc_listesi"_s;
    case PrintKind::PictureList:
        return u"resimli_liste"_s;
    case PrintKind::ClassroomPlan:
        return u"sinif_plani"_s;
    case PrintKind::NeighbourAudit:
        return u"komsu_denetimi"_s;
    case PrintKind::AbsenteeList:
        return u"sinava_girmeyenler"_s;
    case PrintKind::ExamProgramme:
        return u"sinav_programi"_s;
    case PrintKind::DeskLabels:
        return u"sira_etiketi"_s;
    case PrintKind::InvigilatorDuties:
        return u"gozetmen_gorevleri"_s;
    }
    return {};
}

void logPrint(store::Store &store, const PrintEntry &entry)
{
    // Local time as ISO text, worked out once so that all halls of a print share it. In this form
    // text order is time order, which MAX(zaman) in lastPrinted relies on.
    const QString when
        = (entry.when.isValid() ? entry.when.toLocalTime() : QDateTime::currentDateTime()).toString(Qt::ISODate);
    // A print of no hall still gets one row, with an empty hall name, which printedHalls filters
    // out.
    const QStringList halls = entry.halls.isEmpty() ? QStringList{QString()} : entry.halls;
    if (store.isReadOnly())
        return;
    store::Transaction transaction(store);
    store::Command insert = store.prepare(
        u"INSERT INTO yazdirma_kaydi (tur, dagitim_adi, salon, zaman, hedef, aciklama) VALUES (?, ?, ?, ?, ?, ?)"_s);
    for (const QString &hall : halls)
        insert.run({printKindKey(entry.kind), store::notNull(entry.distribution), store::notNull(hall), when,
            store::notNull(entry.target), store::notNull(entry.description)});
    transaction.commit();
}

QStringList printedHalls(store::Store &store, PrintKind kind, const QString &distribution)
{
    return store
        .query(u"SELECT DISTINCT salon FROM yazdirma_kaydi WHERE tur = ? AND dagitim_adi = ? AND salon <> '' "
               u"ORDER BY salon"_s,
            {printKindKey(kind), distribution})
        .firstColumn();
}

QDateTime lastPrinted(store::Store &store, PrintKind kind, const QString &distribution, const QString &hall)
{
    const store::Rows rows
        = store.query(u"SELECT MAX(zaman) FROM yazdirma_kaydi WHERE tur = ? AND dagitim_adi = ? AND salon = ?"_s,
            {printKindKey(kind), distribution, hall});
    // A hall never printed gives no time to parse, and the result is an invalid QDateTime.
    return QDateTime::fromString(rows.text(0), Qt::ISODate);
}

} // namespace korvel::prints

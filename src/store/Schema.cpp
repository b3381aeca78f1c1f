/*
 * Keeps the first tables as plain data and builds SQL text from it. Column types are written out
 * as SQL and go into the statement unchanged, so a definition carries its own NOT NULL and
 * DEFAULT.
 */
#include "store/Schema.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

QStringList Table::columnNames() const
{
    QStringList names;
    for (const Column &column : columns)
        names.append(column.name);
    return names;
}

// Joins name and type of each column in list order: okul_bilgisi gives "CREATE TABLE IF NOT EXISTS
// okul_bilgisi (okul_adi TEXT)". A table that already exists is left as it is, even when its
// columns differ.
QString Table::createStatement() const
{
    QStringList definitions;
    for (const Column &column : columns)
        definitions.append(column.name + u' ' + column.type);
    return u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(name, definitions.join(u", "_s));
}

// Built at the first call and shared by later ones, so the reference stays valid while the program
// runs.
const QList<Table> &originalTables()
{
    static const QString text = u"TEXT"_s;
    static const QString number = u"INTEGER"_s;
    // A row inserted without this column reads false, not null.
    static const QString flag = u"BOOLEAN NOT NULL DEFAULT false"_s;
    static const QList<Table> tables = {
        {u"ogrenciler"_s,
            {{u"sinif"_s, text}, {u"ogr_no"_s, number}, {u"ogr_adi"_s, text}, {u"ogr_soyadi"_s, text},
                {u"cinsiyeti"_s, text}, {u"muaf"_s, flag}, {u"islem"_s, flag},
                {u"derecesi"_s, u"INTEGER NOT NULL DEFAULT 0"_s}}},
        {u"tablo"_s,
            {{u"sinif"_s, text}, {u"sira_no"_s, number}, {u"dagitim_no"_s, number}, {u"dagitim_adi"_s, text},
                {u"salon"_s, text}, {u"ogr_no"_s, number}, {u"ogr_adi"_s, text}, {u"yer_no"_s, number}}},
        {u"salon"_s,
            {{u"salon_no"_s, number}, {u"salon_yeri"_s, text}, {u"salon_kati"_s, text}, {u"bina"_s, text},
                {u"kapasitesi"_s, number}, {u"tipi"_s, text}, {u"ilk_sira_sayisi"_s, number}}},
        {u"siniflar"_s, {{u"sinif_adi"_s, text}, {u"sinif_kati"_s, text}, {u"sinif_binasi"_s, text}}},
        {u"sinif_duzeni"_s,
            {{u"sinif_adi"_s, text}, {u"sutun_no"_s, number}, {u"satir_no"_s, number}, {u"sira_yapisi"_s, number},
                {u"ogr_no"_s, number}}},
        {u"sinav_takvimi"_s,
            {{u"dersin_adi"_s, text}, {u"sinav_tarihi"_s, text}, {u"sinav_saati"_s, text}, {u"donem"_s, text},
                {u"sinav_no"_s, text}}},
        {u"okul_bilgisi"_s, {{u"okul_adi"_s, text}}},
        {u"snf_siralama"_s, {{u"sinif_adi"_s, text}, {u"sinif_sayisi"_s, text}}},
    };
    return tables;
}

} // namespace korvel::store

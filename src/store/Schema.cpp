#include "store/Schema.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

void createSchema(Store &store)
{
    static const char16_t *const statements[] = {
        u"CREATE TABLE IF NOT EXISTS ogrenciler ("
        "sinif TEXT, ogr_no INTEGER, ogr_adi TEXT, ogr_soyadi TEXT, cinsiyeti TEXT, "
        "muaf BOOLEAN NOT NULL DEFAULT false, islem BOOLEAN NOT NULL DEFAULT false, "
        "derecesi INTEGER NOT NULL DEFAULT 0)",
        u"CREATE TABLE IF NOT EXISTS tablo ("
        "sinif TEXT, sira_no INTEGER, dagitim_no INTEGER, dagitim_adi TEXT, salon TEXT, "
        "ogr_no INTEGER, ogr_adi TEXT, yer_no INTEGER)",
        u"CREATE TABLE IF NOT EXISTS salon ("
        "salon_no INTEGER, salon_yeri TEXT, salon_kati TEXT, bina TEXT, kapasitesi INTEGER, "
        "tipi TEXT, ilk_sira_sayisi INTEGER)",
        u"CREATE TABLE IF NOT EXISTS siniflar (sinif_adi TEXT, sinif_kati TEXT, sinif_binasi TEXT)",
        u"CREATE TABLE IF NOT EXISTS sinif_duzeni ("
        "sinif_adi TEXT, sutun_no INTEGER, satir_no INTEGER, sira_yapisi INTEGER, ogr_no INTEGER)",
        u"CREATE TABLE IF NOT EXISTS sinav_takvimi ("
        "dersin_adi TEXT, sinav_tarihi TEXT, sinav_saati TEXT, donem TEXT, sinav_no TEXT)",
        u"CREATE TABLE IF NOT EXISTS okul_bilgisi (okul_adi TEXT)",
        u"CREATE TABLE IF NOT EXISTS snf_siralama (sinif_adi TEXT, sinif_sayisi TEXT)",
        u"CREATE INDEX IF NOT EXISTS ogrenciler_sinif ON ogrenciler (sinif)",
        u"CREATE INDEX IF NOT EXISTS ogrenciler_ogr_no ON ogrenciler (ogr_no)",
        u"CREATE INDEX IF NOT EXISTS tablo_dagitim_salon ON tablo (dagitim_adi, salon)",
    };
    Transaction transaction(store);
    for (const char16_t *sql : statements)
        store.exec(QString::fromUtf16(sql));
    transaction.commit();
}

} // namespace korvel::store

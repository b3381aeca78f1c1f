/*
 * Gathers the object names given to the wizard's controls, so that the code creating a control and
 * the code looking it up share one spelling. The constants are inline, so each is a single object
 * however many sources include the header. Names for level buttons are built from a position,
 * because those buttons are created in a loop. Some controls are named by literals where they are
 * built and have no constant here.
 */
#pragma once

#include <QString>

namespace korvel::distribution::distributionWizardNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString forwardButton = QStringLiteral("ileri");
inline const QString backButton = QStringLiteral("geri");
inline const QString steps = QStringLiteral("adimlar");
inline const QString pickStudents = QStringLiteral("ogrenci_sec");
inline const QString addButton = QStringLiteral("ekle");
inline const QString addAllButton = QStringLiteral("hepsini_ekle");
inline const QString removeButton = QStringLiteral("cikart");
inline const QString removeAllButton = QStringLiteral("hepsini_cikart");
inline const QString classList = QStringLiteral("sinif_listesi");
inline const QString chosenClasses = QStringLiteral("dagitilacak_sinif_listesi");
inline const QString hallList = QStringLiteral("salonlar");
inline const QString addHallButton = QStringLiteral("salon_ekle");
inline const QString addAllHallsButton = QStringLiteral("salon_hepsini_ekle");
inline const QString removeHallButton = QStringLiteral("salon_cikart");
inline const QString byTypedCount = QStringLiteral("kapasite_ben_ayar");
// The box for the typed seat number. The arrows beside it have a name of their own, given where
// they are built.
inline const QString seatCount = QStringLiteral("sdos");
inline const QString chosenHalls = QStringLiteral("dagitilacak_salonlar");
inline const QString distributionName = QStringLiteral("dagitim_adi");
inline const QString newMethod = QStringLiteral("yeni_yontem");
inline const QString neighbourRule = QStringLiteral("komsu_kurali");
inline const QString nearestSeat = QStringLiteral("en_yakin_yer");
inline const QString earlierRule = QStringLiteral("onceki_sinavdan_farkli");
inline const QString earlierDistribution = QStringLiteral("onceki_dagitim");
inline const QString startButton = QStringLiteral("dagitimi_yap");
inline const QString classProgress = QStringLiteral("genel_ilerleme");
inline const QString studentProgress = QStringLiteral("alt_ilerleme");
inline const QString stepState = QStringLiteral("durum");
inline const QString seatedCount = QStringLiteral("dagitilan_ogrenci_sayisi");
// Names the page of the third step, whereas `steps` names the tab widget that holds the pages.
inline const QString runStep = QStringLiteral("adim3");
inline const QString exemptCount = QStringLiteral("muaf");
inline const QString takingPartCount = QStringLiteral("secili");
inline const QString classCount = QStringLiteral("toplam");
inline const QString studentCount = QStringLiteral("toplam_ogr");
inline const QString hallCount = QStringLiteral("top_sal_say");
inline const QString hallCapacity = QStringLiteral("top_kap");
inline const QString openSeats = QStringLiteral("top_dag_ogr_say");
// Shows the same total as openSeats, but on the third step. The two need different names, since a
// lookup by name could not tell them apart.
inline const QString summaryOpenSeats = QStringLiteral("tkays");
inline const QString summaryTakingPart = QStringLiteral("gos");

// The buttons that add or take back a whole level, `position` from 1 in the
// order the levels are listed.
inline QString addLevelButton(int position)
{
    // Position 1 gives "seviye1_ekle". The name belongs to the place and not to the level: the
    // first button keeps it whether it currently adds level 9 or level 10.
    return QStringLiteral("seviye%1_ekle").arg(position);
}
inline QString removeLevelButton(int position)
{
    // Position 2 gives "seviye2_cikart". Callers with an index from 0 must add 1.
    return QStringLiteral("seviye%1_cikart").arg(position);
}

} // namespace korvel::distribution::distributionWizardNames

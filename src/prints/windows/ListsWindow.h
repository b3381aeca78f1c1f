#pragma once

#include "prints/ClassCounts.h"
#include "prints/DoorList.h"
#include "prints/HallInvigilators.h"
#include "prints/windows/HeaderControls.h"
#include "prints/windows/PrintControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QImage>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::prints::listsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distribution = QStringLiteral("dagitim");
inline const QString deleteButton = QStringLiteral("Button3");
inline const QString entries = QStringLiteral("salon");
inline const QString chooseLogoButton = QStringLiteral("Button2");
inline const QString logoAlignment = QStringLiteral("logo_hizalama");
inline const QString listKind = QStringLiteral("liste_sekli");
inline const QString seatSystem = QStringLiteral("sira_sistemi");
inline const QString printButton = QStringLiteral("yazdir");
inline const QString seatingSheetButton = QStringLiteral("olustur");
inline const QString earlierDistribution = QStringLiteral("onceki_dagitim");
inline const QString neighbourAuditButton = QStringLiteral("komsu_denetimi");
inline const QString logoPath = QStringLiteral("logo");
inline const QString examName = QStringLiteral("sinav_adi");

} // namespace korvel::prints::listsNames

namespace korvel::prints {

// "Listeler": the door lists of the halls and the exam-place lists of the
// classes of one distribution, the hall seating-plan sheets, the neighbour
// audit, and deleting a distribution.
class ListsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ListsWindow(ui::Services &services, QWidget *parent = nullptr);

    // Where the hall lists read a hall's invigilators; without one they show none.
    void setHallInvigilators(HallInvigilators *source) { m_invigilators = source; }

    void listDistributionHalls();
    void listEntriesOfKind();
    void enableTerm();
    void printLists();
    void printSeatingSheets();
    void printNeighbourAudit();
    void deleteChosenDistribution();
    void chooseLogo();

protected:
    void refreshOnShow() override;

private:
    HallInvigilators *m_invigilators = nullptr;
    void fillEntries(bool classes);
    void buildList(const QString &entry);
    PrintEntry listEntry(const QString &kind, const QString &entry) const;
    void printSeatingSheet(const QString &hall, Output output, ScratchTable scratch);
    ListHeader listHeader() const;
    QString chosenDistribution() const;

    HeaderControls m_header;
    QComboBox *m_distribution;
    QPushButton *m_deleteButton;
    QComboBox *m_entries;
    QLineEdit *m_logoPath;
    QPushButton *m_chooseLogoButton;
    QComboBox *m_logoAlignment;
    QComboBox *m_listKind;
    QComboBox *m_seatSystem;
    QLineEdit *m_examName;
    QPushButton *m_printButton;
    QPushButton *m_seatingSheetButton;
    QComboBox *m_earlierDistribution;
    QPushButton *m_neighbourAuditButton;

    QImage m_logoPicture;
    report::Report m_listReport; // the two lists
    report::Report m_seatingReport; // the seating-plan sheet
    report::Report m_neighbourReport; // "Komşu Denetimi"
};

} // namespace korvel::prints

/*
 * Sets out a task window that keeps one week's record and one report as members, so its methods
 * can share them between calls rather than pass them along. The public methods take no arguments
 * and return nothing, which leaves the controls and these members as the state they have in
 * common. A namespace of object names stands apart from the class, so other code can refer to the
 * names without an instance of the window.
 */
#pragma once

#include "invigilation/WeekSittings.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>

// Declarations are enough here because the class holds only pointers to these widgets; a source
// file that calls into one needs its Qt header.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::invigilation::invigilationNames {

// With `inline`, every source file that includes this header shares one object per name instead of
// getting its own copy.
inline const QString twoAbove = QStringLiteral("iki_gozetmen_siniri");
inline const QString ownBranch = QStringLiteral("brans_kurali");
inline const QString saveSettingsButton = QStringLiteral("ayarlari_kaydet");
inline const QString hall = QStringLiteral("salon");
inline const QString hallCount = QStringLiteral("salon_gozetmen_sayisi");
inline const QString hallCountButton = QStringLiteral("salona_uygula");
inline const QString sitting = QStringLiteral("oturum");
inline const QString afresh = QStringLiteral("bastan_planla");
inline const QString assignButton = QStringLiteral("gozetmenleri_ata");
inline const QString dutyList = QStringLiteral("gorevler");
inline const QString swapButton = QStringLiteral("gorev_degistir");
inline const QString replacement = QStringLiteral("yerine");
inline const QString replaceButton = QStringLiteral("yerine_ata");
inline const QString auditButton = QStringLiteral("denetle");
inline const QString chartButton = QStringLiteral("cizelge_yazdir");
inline const QString hallListButton = QStringLiteral("salon_listesi_yazdir");
inline const QString noticeButton = QStringLiteral("teblig_yazdir");

} // namespace korvel::invigilation::invigilationNames

namespace korvel::invigilation {

// "Gözetmen Görevleri": the invigilators of every hall of the week's
// sittings, assigned, changed by hand, audited and printed.
class InvigilationWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit InvigilationWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveRules();
    void setHallCount();
    void assign();
    void swapChosen();
    void replaceChosen();
    void audit();
    void printChart();
    void printHallLists();
    void printNotices();

protected:
    void refreshOnShow() override;

private:
    void refreshWeek();
    void fillCandidates();
    QList<Duty> chosenDuties() const;
    QString chosenSitting() const;
    void deliverPrint(const QString &title);

    // Held by value, so both live exactly as long as the window, and their full headers have to be
    // included above.
    WeekOnRecord m_record;
    report::Report m_report;
    // The widget pointers have no default value: the constructor must set each one before anything
    // reads it.
    QLineEdit *m_twoAbove;
    QCheckBox *m_ownBranch;
    QPushButton *m_saveSettingsButton;
    QComboBox *m_hall;
    QLineEdit *m_hallCount;
    QPushButton *m_hallCountButton;
    QComboBox *m_sitting;
    QCheckBox *m_afresh;
    QPushButton *m_assignButton;
    QTreeWidget *m_duties;
    QPushButton *m_swapButton;
    QComboBox *m_replacement;
    QPushButton *m_replaceButton;
    QPushButton *m_auditButton;
    QPushButton *m_chartButton;
    QPushButton *m_hallListButton;
    QPushButton *m_noticeButton;
};

} // namespace korvel::invigilation

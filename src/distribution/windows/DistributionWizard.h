#pragma once

#include "ui/TaskWindow.h"

#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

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
inline const QString runStep = QStringLiteral("adim3");
inline const QString exemptCount = QStringLiteral("muaf");
inline const QString takingPartCount = QStringLiteral("secili");
inline const QString classCount = QStringLiteral("toplam");
inline const QString studentCount = QStringLiteral("toplam_ogr");
inline const QString hallCount = QStringLiteral("top_sal_say");
inline const QString hallCapacity = QStringLiteral("top_kap");
inline const QString openSeats = QStringLiteral("top_dag_ogr_say");
inline const QString summaryOpenSeats = QStringLiteral("tkays");
inline const QString summaryTakingPart = QStringLiteral("gos");

// The buttons that add or take back a whole level, `position` from 1 in the
// order the levels are listed.
inline QString addLevelButton(int position)
{
    return QStringLiteral("seviye%1_ekle").arg(position);
}
inline QString removeLevelButton(int position)
{
    return QStringLiteral("seviye%1_cikart").arg(position);
}

} // namespace korvel::distribution::distributionWizardNames

namespace korvel::distribution {

class ExemptPickerWindow;
class WizardUpDown;

// "KORVEL", the distribution wizard: chooses classes (with exemptions) and
// halls in two steps, and seats the students in its third.
class DistributionWizard : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit DistributionWizard(ui::Services &services, QWidget *parent = nullptr);
    ~DistributionWizard() override;

    void goForward();
    void goBack();
    void closeWindow();
    void addChosenClasses();
    void addAllClasses();
    void removeChosenClasses();
    void removeAllClasses();
    void addLevel(const QString &level);
    void removeLevel(const QString &level);
    void addChosenHalls();
    void addAllHalls();
    void removeChosenHalls();
    void removeAllHalls();
    void useHallCapacity();
    void useTypedSeatCount();
    void startDistribution();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the wizard from any of its controls.
    void keyPressEvent(QKeyEvent *event) override;

    // Shows the exempt picker on the classes it was given and returns once
    // it is closed.
    virtual void openPicker(ExemptPickerWindow &picker);

private:
    QWidget *classStep();
    QWidget *hallStep();
    QWidget *settingsStep();
    QWidget *levelButtons();
    void connectHandlers();

    void fillClassList();
    void fillHallList();
    void showStep(int step);
    void showAddLevelButtons();
    void showRemoveLevelButtons();
    void showClassTotals();
    void showHallTotals();
    void showLevelCounts();
    // The earlier distribution counts only for a run by the neighbour rule.
    void showEarlierChoice();

    std::unique_ptr<ExemptPickerWindow> m_picker;
    int m_step = 1;

    QTabWidget *m_steps;
    QPushButton *m_forwardButton;
    QPushButton *m_backButton;
    QPushButton *m_closeButton;

    QTreeWidget *m_classList;
    QTreeWidget *m_chosenClasses;
    QPushButton *m_addButton;
    QPushButton *m_addAllButton;
    QPushButton *m_removeButton;
    QPushButton *m_removeAllButton;
    QRadioButton *m_wholeClass;
    QRadioButton *m_pickStudents;
    std::array<QPushButton *, 6> m_addLevelButtons;
    std::array<QPushButton *, 6> m_removeLevelButtons;
    QLabel *m_exemptCount;
    QLabel *m_takingPartCount;
    QLabel *m_classCount;
    QLabel *m_studentCount;

    QTreeWidget *m_hallList;
    QTreeWidget *m_chosenHalls;
    QPushButton *m_addHallButton;
    QPushButton *m_addAllHallsButton;
    QPushButton *m_removeHallButton;
    QPushButton *m_removeAllHallsButton;
    QRadioButton *m_byCapacity;
    QRadioButton *m_byTypedCount;
    QLineEdit *m_seatCount;
    WizardUpDown *m_seatCountUpDown;
    QLabel *m_hallCount;
    QLabel *m_hallCapacity;
    QLabel *m_openSeats;

    QLabel *m_summaryHallCount;
    QLabel *m_summaryCapacity;
    QLabel *m_summaryOpenSeats;
    QLabel *m_summaryExempt;
    QLabel *m_summaryTakingPart;
    QLabel *m_summaryClassCount;
    QLabel *m_summaryStudents;
    std::array<QLabel *, 6> m_levelCaptionLabels;
    std::array<QLabel *, 6> m_levelCountLabels;
    QLineEdit *m_distributionName;
    QProgressBar *m_classProgress;
    QProgressBar *m_studentProgress;
    QRadioButton *m_genderGrouped;
    QRadioButton *m_mixed;
    QCheckBox *m_newMethod;
    QCheckBox *m_neighbourRule;
    QCheckBox *m_nearestSeat;
    QCheckBox *m_earlierRule;
    QComboBox *m_earlierDistribution;
    QCheckBox *m_everyOtherSeat;
    QLabel *m_seatedCount;
    QLabel *m_stepState;
    QPushButton *m_startButton;
};

} // namespace korvel::distribution

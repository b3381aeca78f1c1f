/*
 * Declares the exam week window and the names its controls are found by. The window holds a loaded
 * copy of the week, the halls and the student counts, which the private show methods draw and the
 * public actions work on. What the user changes for a run, such as unticked halls and a wish to
 * cancel, is kept beside that copy, so a reload does not lose it.
 */
#pragma once

#include "distribution/WizardLists.h"
#include "examweek/Sittings.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace korvel::examweek::examWeekNames {

// The objectNames that tests find these controls by.
inline const QString sittings = QStringLiteral("oturumlar");
inline const QString clashes = QStringLiteral("cakismalar");
inline const QString halls = QStringLiteral("oturum_salonlari");
inline const QString mostInADay = QStringLiteral("gunluk_en_cok_sinav");
inline const QString everyOtherSeat = QStringLiteral("bir_bos_bir_dolu");
inline const QString nearestSeat = QStringLiteral("en_yakin_yer");
inline const QString remake = QStringLiteral("yeniden_dagit");
inline const QString distributeButton = QStringLiteral("oturumlari_dagit");
inline const QString cancelButton = QStringLiteral("iptal");
inline const QString progress = QStringLiteral("ilerleme");
inline const QString step = QStringLiteral("adim");
inline const QString programmeClass = QStringLiteral("program_sinifi");
inline const QString programmeButton = QStringLiteral("ogrenci_programi");
inline const QString labelSheet = QStringLiteral("etiket_kagidi");
inline const QString labelHall = QStringLiteral("etiket_salonu");
inline const QString photoFolder = QStringLiteral("resim_klasoru");
inline const QString photoFolderButton = QStringLiteral("resim_klasoru_sec");
inline const QString labelsButton = QStringLiteral("sira_etiketleri");

} // namespace korvel::examweek::examWeekNames

namespace korvel::examweek {

// "Sınav Haftası": the sittings of the calendar in time order with where
// each stands, the clashes of the week, the halls of each sitting, one
// distribution per sitting, and the week's prints.
class ExamWeekWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ExamWeekWindow(ui::Services &services, QWidget *parent = nullptr);

    void distributeSittings();
    void cancelRun();
    void printProgrammes();
    void printLabels();
    void choosePhotoFolder();

protected:
    // Reloads the settings, the class list and the week, so that changes made elsewhere appear.
    void refreshOnShow() override;

private:
    QWidget *buildSittingPart();
    QWidget *buildRunPart();
    QWidget *buildPrintPart();

    void refreshWeek();
    void showSittings();
    void showClashes();
    void showChosenSitting();
    void hallTicked();
    void saveMostInADay();
    // Null without a choice; otherwise valid until refreshWeek replaces m_week.
    const Sitting *chosenSitting() const;
    QList<distribution::WizardHall> hallsOf(const Sitting &sitting) const;
    // In the order of m_week.
    QList<qint64> seatsBySitting();
    // False means the run must not start; the user has then been told or has declined.
    bool clashesAllowRun();
    void setRunning(bool running);

    // In the order of the rows of m_sittings, which chosenSitting relies on.
    QList<Sitting> m_week;
    QList<distribution::WizardHall> m_usableHalls;
    QHash<QString, qint64> m_students;
    // Places of the halls the user left unticked, by sitting (all ticked at start).
    QHash<QString, QStringList> m_hallsLeftOut;
    // Cleared at the start of a run, set by cancelRun and read by the run's hooks.
    bool m_cancelRequested = false;
    // Both prints build into this one report.
    report::Report m_report;

    // The controls belong to the window through Qt's parent and child tree; these pointers do not
    // own them.
    QTreeWidget *m_sittings;
    QListWidget *m_clashes;
    QListWidget *m_halls;
    QSpinBox *m_mostInADay;
    QCheckBox *m_everyOtherSeat;
    QCheckBox *m_remake;
    QCheckBox *m_nearestSeat;
    QPushButton *m_distributeButton;
    QPushButton *m_cancelButton;
    QProgressBar *m_progress;
    QLabel *m_step;
    QComboBox *m_programmeClass;
    QPushButton *m_programmeButton;
    QComboBox *m_labelSheet;
    QComboBox *m_labelHall;
    QLineEdit *m_photoFolder;
    QPushButton *m_photoFolderButton;
    QPushButton *m_labelsButton;
    // Filled by the three build methods and switched by setRunning. The cancel button must stay
    // out of it.
    QList<QWidget *> m_lockedWhileRunning;
};

} // namespace korvel::examweek

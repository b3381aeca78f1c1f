/*
 * Declares the wizard window, whose members are mostly pointers to the controls of its three
 * pages. The constructor sets the frame controls, the page builders set the rest, and the handlers
 * then work on them. The public methods are the actions behind the buttons and can be called
 * directly as well. Qt's parent and child tree owns the controls; the picker is the one object the
 * class owns itself.
 */
#pragma once

#include "distribution/windows/DistributionWizardNames.h"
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
    // Each builder creates its page's controls, stores them in the members and returns a page
    // without a parent, which the tab widget then takes over. Each is meant to run once: a second
    // call would redirect the members to new controls.
    QWidget *classStep();
    QWidget *hallStep();
    QWidget *settingsStep();
    // Builds the middle column of the class step, including the two radio buttons that choose
    // between whole classes and picked students. Called by classStep.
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
    // Counts from 1 to 3 and is changed through showStep, which keeps it in line with the visible
    // tab.
    int m_step = 1;

    QTabWidget *m_steps;
    QPushButton *m_forwardButton;
    QPushButton *m_backButton;
    QPushButton *m_closeButton;

    // None of the control pointers has a default value, so no method that uses them may run before
    // the page builders.
    QTreeWidget *m_classList;
    QTreeWidget *m_chosenClasses;
    QPushButton *m_addButton;
    QPushButton *m_addAllButton;
    QPushButton *m_removeButton;
    QPushButton *m_removeAllButton;
    // Its state is never read; m_pickStudents alone decides. It exists so that the other choice
    // can be switched off.
    QRadioButton *m_wholeClass;
    QRadioButton *m_pickStudents;
    // Filled by loops up to levelButtonCount but walked over its full length when connecting and
    // showing, so that constant must be exactly 6.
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

    // These repeat totals of the first two steps and are written together with them by
    // showClassTotals and showHallTotals.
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
    // Not read when a run starts: mixed seating simply means that m_genderGrouped is off.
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

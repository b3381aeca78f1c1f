#pragma once

#include "exampapers/SelectiveExamPapers.h"
#include "exampapers/SelectivePapers.h"
#include "exampapers/windows/PaperRunner.h"
#include "exampapers/windows/SelectiveExamPapersNames.h"
#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QImage>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvel::ui {
class ProgressDisplay;
}

namespace korvel::exampapers {

class SittingChooser;

class SelectiveLessonBox;
class SelectiveNumberBox;

// "Yazılı Kağıdı Yazdır" for chosen students: ticked ones of a hall, one
// class across the halls, every hall with exclusions, or the listed numbers;
// each class with its own lesson row and each level with its own
// orientation, on the highlighted printer or rotating over the ticked ones.
class SelectiveExamPapersWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit SelectiveExamPapersWindow(ui::Services &services, QWidget *parent = nullptr);

    // Where "Pdf Çıkart" shows its count; none when not set.
    void setProgressDisplay(ui::ProgressDisplay *display)
    {
        m_progress = display;
        m_runner.setProgressDisplay(display);
    }

    void listDistributionHalls();
    void listHallStudents();
    void tickAllStudents();
    void clearAllStudents();
    void toggleEmptySeats();
    void toggleLevel(int level);

    void printTicked();
    void printGroups();
    void printListedStudents();
    void printAllHalls();
    void printChosenClass();
    void exportPdf();

    void chooseLogo();
    // A sitting of the calendar: its distribution, header and lesson rows.
    void useSitting();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    SelectiveChoices choices() const;
    SelectiveRunSettings runSettings() const;
    // A run of the print buttons, after the checks it needs.
    void print(SelectiveRun run);
    // The ticks and the toggle captions from the selection.
    void showSelection();
    // A row ticked or unticked by hand.
    void takeTick(QTreeWidgetItem *item);
    // The highlighted printer, else the first ticked one; empty for the default one.
    QString chosenPrinter() const;
    // Whether the jobs of the run have a printer to go to; says why not.
    bool havePrinters(SelectiveRun run);
    // `devam`, or -1 after saying why it is not a position.
    int firstHallPosition();
    void selectHall(int position);
    // The job of the hall on screen for these seats, on the highlighted printer.
    void addHallJob(const QList<SeatToPrint> &seats, QList<HallJob> &jobs);
    void fillPrinters();

    // Before the controls: their first captions are drawn from it.
    SelectiveSelection m_selection;
    prints::HeaderControls m_header;
    QComboBox *m_distribution;
    QComboBox *m_hall;
    QTreeWidget *m_students;
    QPushButton *m_tickAllButton;
    QPushButton *m_clearAllButton;
    QPushButton *m_emptySeatsButton;
    std::array<QPushButton *, 4> m_levelButtons;
    std::array<QComboBox *, 4> m_orientations;
    QCheckBox *m_leaveOut11;
    QCheckBox *m_leaveOut12;
    QLineEdit *m_firstHall;
    QLineEdit *m_chosenClass;

    QPushButton *m_printTickedButton;
    QPushButton *m_printGroupsButton;
    QPushButton *m_printListedButton;
    QPushButton *m_printAllHallsButton;
    QPushButton *m_printClassButton;
    QPushButton *m_exportPdfButton;

    QLineEdit *m_logoPath;
    QPushButton *m_chooseLogoButton;
    QLabel *m_logoView;
    QImage m_logoPicture;
    QCheckBox *m_group;
    QComboBox *m_headerSide;
    QComboBox *m_paperOrientation;

    SelectiveNumberBox *m_numberBox;
    SelectiveLessonBox *m_lessonBox;
    SittingChooser *m_sitting;

    QListWidget *m_printers;
    QLabel *m_printerNote; // printers, but none the default: the list is the choice

    report::Report m_report;
    ui::ProgressDisplay *m_progress = nullptr;
    PaperRunner m_runner;
};

} // namespace korvel::exampapers

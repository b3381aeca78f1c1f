#pragma once

#include "exampapers/windows/ExamPaperControls.h"
#include "exampapers/windows/PaperRunner.h"
#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korvel::exampapers {
class SittingChooser;
}

namespace korvel::exampapers::hallExamPapersNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distribution = QStringLiteral("dagitim");
inline const QString halls = QStringLiteral("salon");
inline const QString tickAllButton = QStringLiteral("Button3");
inline const QString printerNote = QStringLiteral("yazici_notu");
inline const QString printer = QStringLiteral("yazici");
inline const QString printButton = QStringLiteral("Button1");

// The caption chosen for the students of `grade` (9 to 12).
inline QString levelCaption(int grade)
{
    return QStringLiteral("sinif_") + QString::number(grade);
}

// The lesson of the students of `grade` (9 to 12).
inline QString lesson(int grade)
{
    return QStringLiteral("ders_") + QString::number(grade);
}

} // namespace korvel::exampapers::hallExamPapersNames

namespace korvel::exampapers {

// "Yazılı Kağıdı Yazdır": the exam papers of the ticked halls of a
// distribution, straight to the default printer (or, when the system has
// none, the one the user chooses), one job per hall with the papers in seat
// order.
class HallExamPapersWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit HallExamPapersWindow(ui::Services &services, QWidget *parent = nullptr);

    void listDistributionHalls();
    void tickAllHalls();
    void chooseLogo();
    void printHallPapers();
    // A sitting of the calendar chosen: its distribution and each level's lesson.
    void useSitting();

    // Where a run shows its hall and count, and can be stopped; none when not set.
    void setProgressDisplay(ui::ProgressDisplay *display) { m_runner.setProgressDisplay(display); }

protected:
    void refreshOnShow() override;

private:
    void listPrinters();
    // The printer of the run (empty: the default); false after saying why there is none.
    bool choosePrinter(QString &printer);

    prints::HeaderControls m_header;
    QComboBox *m_distribution;
    QListWidget *m_halls;
    QPushButton *m_tickAllButton;
    PaperOptionControls m_paper;
    std::array<QComboBox *, 4> m_levelCaptions;
    std::array<QComboBox *, 4> m_lessons;
    QLabel *m_printerNote;
    QComboBox *m_printer;
    QLabel *m_printerLabel;
    QPushButton *m_printButton;
    report::Report m_report;
    PaperRunner m_runner;
    SittingChooser *m_sitting;
};

} // namespace korvel::exampapers

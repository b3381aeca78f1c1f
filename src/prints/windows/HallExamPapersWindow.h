#pragma once

#include "prints/windows/ExamPaperControls.h"
#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <array>

class QComboBox;
class QListWidget;
class QPushButton;

namespace korvel::prints {

// "Yazılı Kağıdı Yazdır": the exam papers of the ticked halls of a
// distribution, straight to the default printer, one job per hall with the
// papers in seat order.
class HallExamPapersWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit HallExamPapersWindow(ui::Services &services, QWidget *parent = nullptr);

    void listDistributionHalls();
    void tickAllHalls();
    void chooseLogo();
    void printHallPapers();

protected:
    void refreshOnShow() override;

private:
    HeaderControls m_header;
    QComboBox *m_distribution;
    QListWidget *m_halls;
    QPushButton *m_tickAllButton;
    PaperOptionControls m_paper;
    std::array<QComboBox *, 4> m_levelCaptions;
    std::array<QComboBox *, 4> m_lessons;
    QPushButton *m_printButton;
    report::Report m_report;
};

} // namespace korvel::prints

#pragma once

#include "prints/windows/ExamPaperControls.h"
#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QPushButton;

namespace korvel::prints {

// "Yazılı Kağıdı Başlığı Yazdır": headed answer sheets for one class as
// seated in one distribution, one per student, into the preview.
class ExamHeaderWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ExamHeaderWindow(ui::Services &services, QWidget *parent = nullptr);

    void listClassDistributions();
    void chooseLogo();
    void printHeaderSheets();

protected:
    void refreshOnShow() override;

private:
    HeaderControls m_header;
    QComboBox *m_lesson;
    QComboBox *m_class;
    QComboBox *m_distribution;
    PaperOptionControls m_paper;
    QPushButton *m_printButton;

    report::Report m_report;
};

} // namespace korvel::prints

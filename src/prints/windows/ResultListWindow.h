#pragma once

#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QPushButton;

namespace korvel::prints {

// "Sınav Sonuç Listesi": the result list of one class, by school number,
// for the teacher to fill in by hand.
class ResultListWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ResultListWindow(ui::Services &services, QWidget *parent = nullptr);

    void printResultList();

protected:
    void refreshOnShow() override;

private:
    HeaderControls m_header;
    QComboBox *m_className;
    QPushButton *m_printButton;
    report::Report m_report;
};

} // namespace korvel::prints

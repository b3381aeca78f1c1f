#pragma once

#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QPushButton;

namespace korvel::prints::resultListNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString className = QStringLiteral("sinif");
inline const QString printButton = QStringLiteral("Button1");

} // namespace korvel::prints::resultListNames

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

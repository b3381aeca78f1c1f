#pragma once

#include "exampapers/windows/ExamPaperControls.h"
#include "prints/windows/HeaderControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QPushButton;

namespace korvel::exampapers {
class SittingChooser;
}

namespace korvel::exampapers::examHeaderNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString lesson = QStringLiteral("ders");
inline const QString classList = QStringLiteral("sinif");
inline const QString distribution = QStringLiteral("dagitim");
inline const QString printButton = QStringLiteral("Button1");

} // namespace korvel::exampapers::examHeaderNames

namespace korvel::exampapers {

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
    // A sitting of the calendar: the lesson of the chosen class, its distribution and header.
    void useSitting();

protected:
    void refreshOnShow() override;

private:
    prints::HeaderControls m_header;
    QComboBox *m_lesson;
    QComboBox *m_class;
    QComboBox *m_distribution;
    PaperOptionControls m_paper;
    QPushButton *m_printButton;

    report::Report m_report;
    SittingChooser *m_sitting;
};

} // namespace korvel::exampapers

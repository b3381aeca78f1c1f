#pragma once

#include "prints/ControlLists.h"
#include "prints/HallInvigilators.h"
#include "prints/windows/HeaderControls.h"
#include "prints/windows/PrintControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QImage>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::prints::controlListsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distribution = QStringLiteral("dagitim");
inline const QString hall = QStringLiteral("sinif");
inline const QString paper = QStringLiteral("kagit");
inline const QString printButton = QStringLiteral("Button1");
inline const QString countedListButton = QStringLiteral("Button3");

} // namespace korvel::prints::controlListsNames

namespace korvel::prints {

// "Kontrol Listeleri": the invigilators' lists of one hall or of every hall
// of a distribution, from a template (A4 or A5) or counted, built in code.
class ControlListsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ControlListsWindow(ui::Services &services, QWidget *parent = nullptr);

    // Where the hall lists read a hall's invigilators; without one they show none.
    void setHallInvigilators(HallInvigilators *source) { m_invigilators = source; }

    void listDistributionHalls();
    void printControlLists();
    void chooseLogo();
    void printCountedLists();

protected:
    void refreshOnShow() override;

private:
    HallInvigilators *m_invigilators = nullptr;
    void printControlList(const QString &hall, Output output);
    void printCountedList(const QString &hall, Output output, ScratchTable scratch);
    ControlHeader controlHeader() const;
    QString chosenDistribution() const;
    QString chosenHall() const;

    HeaderControls m_header;
    QComboBox *m_distribution;
    QComboBox *m_hall;
    QLineEdit *m_logoPath;
    QPushButton *m_chooseLogoButton;
    QComboBox *m_paper;
    QPushButton *m_printButton;
    QPushButton *m_countedListButton;

    QImage m_logoPicture;
    report::Report m_controlReport; // the template list
    report::Report m_countedReport; // the counted list
};

} // namespace korvel::prints

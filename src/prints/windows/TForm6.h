#pragma once

#include "prints/ControlLists.h"
#include "prints/windows/HeaderControls.h"
#include "prints/windows/PrintControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QImage>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::prints {

// "Kontrol Listeleri": the invigilators' lists of one hall or of every hall
// of a distribution, from a template (A4 or A5) or counted, built in code.
class TForm6 final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit TForm6(ui::Services &services, QWidget *parent = nullptr);

    void dagitimChange();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    void refreshOnShow() override;

private:
    void sirayla_yazdir(const QString &hall, Output output);
    void sayiliyazdir(const QString &hall, Output output, ScratchTable scratch);
    ControlHeader controlHeader() const;
    QString chosenDistribution() const;
    QString chosenHall() const;

    HeaderControls m_header;
    QComboBox *m_dagitim;
    QComboBox *m_sinif;
    QLineEdit *m_logo;
    QPushButton *m_logoSec;
    QComboBox *m_kagit;
    QPushButton *m_yazdir;
    QPushButton *m_sayiliYazdir;

    QImage m_logoPicture;
    report::Report m_rapor;      // the template list
    report::Report m_frxReport1; // the counted list
};

} // namespace korvel::prints

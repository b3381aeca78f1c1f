#pragma once

#include "prints/ClassCounts.h"
#include "prints/DoorList.h"
#include "prints/windows/HeaderControls.h"
#include "prints/windows/PrintControls.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QImage>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::prints {

// "Listeler": the door lists of the halls and the exam-place lists of the
// classes of one distribution, the hall seating-plan sheets, and deleting a
// distribution.
class TForm4 final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit TForm4(ui::Services &services, QWidget *parent = nullptr);

    void dagitimChange();
    void liste_sekliChange();
    void salonChange();
    void yazdirClick();
    void olusturClick();
    void Button3Click();
    void Button2Click();

protected:
    void refreshOnShow() override;

private:
    void fillEntries(bool classes);
    void buildList(const QString &entry);
    void raporolustur(const QString &hall, Output output, ScratchTable scratch);
    ListHeader listHeader() const;
    QString chosenDistribution() const;

    HeaderControls m_header;
    QComboBox *m_dagitim;
    QPushButton *m_sil;
    QComboBox *m_salon;
    QLineEdit *m_logo;
    QPushButton *m_logoSec;
    QComboBox *m_logoHizalama;
    QComboBox *m_listeSekli;
    QComboBox *m_siraSistemi;
    QLineEdit *m_sinavAdi;
    QPushButton *m_yazdir;
    QPushButton *m_olustur;

    QImage m_logoPicture;
    report::Report m_rapor;      // the two lists
    report::Report m_frxReport1; // the seating-plan sheet
};

} // namespace korvel::prints

#pragma once

#include "registry/Refusal.h"
#include "registry/StudentRecords.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::registry {

// "Öğrenci İşlemleri": adds students to existing classes, one at a time or
// as a run of placeholders, and changes, moves or deletes one student.
class StudentRecordsWindow final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit StudentRecordsWindow(ui::Services &services, QWidget *parent = nullptr);

    void kaydetClick();
    void Button1Click();
    void sinif_secChange();
    void ogr_no_secChange();
    void guncelleClick();
    void silClick();

protected:
    void FormShow() override;

private:
    QWidget *addPage();
    QWidget *changePage();
    void sinif_listele();
    void ogrenci_bilgisi_yazdir();
    void refuse(const Refusal &refusal, QLineEdit *numberBox);

    QComboBox *m_sinif;
    QLineEdit *m_ogrNo;
    QLineEdit *m_ogrAdi;
    QLineEdit *m_ogrSoyadi;
    QComboBox *m_cinsiyeti;
    QPushButton *m_kaydet;
    QComboBox *m_sinif1;
    QLineEdit *m_adet;
    QLineEdit *m_basOkulNo;
    QPushButton *m_button1;
    QComboBox *m_sinifSec;
    QComboBox *m_ogrNoSec;
    QComboBox *m_sinifi;
    QLineEdit *m_ogrNosu;
    QLineEdit *m_adi;
    QLineEdit *m_soyadi;
    QComboBox *m_cinsiyet;
    QPushButton *m_guncelle;
    QPushButton *m_sil;
};

} // namespace korvel::registry

#pragma once

#include "registry/Refusal.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::registry {

// "Sınıf İşlemleri": creates a class with its first student, deletes a
// class with its students, and gives a class a new name.
class ClassRecordsWindow final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit ClassRecordsWindow(ui::Services &services, QWidget *parent = nullptr);

    void kaydetClick();
    void Button2Click();
    void sinif_guncelleChange();
    void Button3Click();

protected:
    void FormShow() override;

private:
    QWidget *addPage();
    QWidget *deletePage();
    QWidget *renamePage();
    QWidget *listsPage();
    void sinif_listele();
    void refuse(const Refusal &refusal);

    QComboBox *m_seviye;
    QComboBox *m_sube;
    QLineEdit *m_ogrNo;
    QLineEdit *m_ogrAdi;
    QLineEdit *m_ogrSoyadi;
    QComboBox *m_cinsiyeti;
    QPushButton *m_kaydet;
    QComboBox *m_sinifSec;
    QPushButton *m_button2;
    QComboBox *m_sinifGuncelle;
    QLineEdit *m_sinifGuncelleAdi;
    QPushButton *m_button3;
    QComboBox *m_listeler;
    QPushButton *m_button4;
};

} // namespace korvel::registry

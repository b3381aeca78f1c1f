/*
 * Declares the exam hall window, whose click and step handlers share the control pointers: they
 * read the inputs there and write the number, the list and the preview back.
 */
#pragma once

#include "rooms/DeskLayout.h"
#include "rooms/Halls.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTreeWidget;

namespace korvel::rooms {

class DeskPreview;

// "Sınav Salonları": defines the exam halls with a live preview of their
// desks, and deletes them.
class TForm16 final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit TForm16(ui::Services &services, QWidget *parent = nullptr);

    void kaydetClick();
    void otomatik_kaydetClick();
    void salon_ekleClick();
    void salon_hepsini_ekleClick();
    void UpDown1Click();
    void UpDown2Click();

protected:
    void refreshOnShow() override;

private:
    QWidget *newHallPage();
    QWidget *deletePage();
    // Runs once, at the end of the constructor.
    void FormCreate();

    void sira_olustur();
    void yeniden_yerlestir();
    void salon_no_bul();
    void salonlari_ekle();
    void deleteSelectedHalls();

    DeskType chosenType() const;
    Hall hallFromControls() const;

    // Owned by Qt: each control is created without a parent and deleted with the widget that takes
    // it in.
    QSpinBox *m_salonKapasitesi;
    QSpinBox *m_sutunSayisi;
    QRadioButton *m_aTipi;
    QRadioButton *m_bTipi;
    QScrollArea *m_siraKutusu;
    // Follows the capacity box desk by desk once refreshOnShow has built it.
    DeskPreview *m_preview;
    QLineEdit *m_salonNo;
    QComboBox *m_salonYeri;
    QComboBox *m_salonKati;
    QComboBox *m_bina;
    QPushButton *m_kaydet;
    QPushButton *m_otomatikKaydet;
    QTreeWidget *m_salonlar;
    QPushButton *m_salonEkle;
    QPushButton *m_salonHepsiniEkle;
    QPushButton *m_kapat;
};

} // namespace korvel::rooms

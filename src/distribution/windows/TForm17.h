/*
 * Declares a three-step wizard window: one builder for each step's page, the click handlers, and
 * the widget pointers they share. The step builders assign the page widgets, and those pointers
 * have no initialiser, so nothing may read them before the builders have run. A student picker
 * window is held alongside for choosing exemptions.
 */
#pragma once

#include "ui/TaskWindow.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace korvel::distribution {

class TForm19;
class WizardUpDown;

// "KORVEL", the distribution wizard: chooses classes (with exemptions) and
// halls in two steps, and seats the students in its third.
class TForm17 : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit TForm17(ui::Services &services, QWidget *parent = nullptr);
    // The destructor has to be defined where TForm19 is a complete type, because m_picker deletes
    // it and this header only forward-declares the class.
    ~TForm17() override;

    void ileriClick();
    void geriClick();
    void kapatClick();
    void ekleClick();
    void hepsini_ekleClick();
    void cikartClick();
    void hepsini_cikartClick();
    void seviye_ekle(const QString &level);
    void seviye_cikar(const QString &level);
    void salon_ekleClick();
    void salon_hepsini_ekleClick();
    void salon_cikartClick();
    void salon_hepsini_cikartClick();
    void kapasite_kadarClick();
    void kapasite_ben_ayarClick();
    void dagitimi_yapClick();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the wizard from any of its controls.
    void keyPressEvent(QKeyEvent *event) override;

    // Shows the exempt picker on the classes it was given and returns once
    // it is closed.
    virtual void openPicker(TForm19 &picker);

private:
    // Each step builder returns a page without a parent, so the caller must place it in an owner.
    QWidget *classStep();
    QWidget *hallStep();
    QWidget *settingsStep();
    // Called by classStep() for its middle column; it also assigns the class buttons and the two
    // radio buttons.
    QWidget *levelButtons();
    void connectHandlers();

    void siniflari_ekle();
    void salonlari_ekle();
    void sayfagoster(int step);
    void durum_kontrol_et();
    void durum_kontrol_et_2();
    void toplam_ogr_say();
    void sayilari_bul();
    void sinif_seviye_sayilarini_bul();

    std::unique_ptr<TForm19> m_picker;
    // Counts from 1, as do the page object names adim1 to adim3.
    int m_step = 1;

    QTabWidget *m_adimlar;
    QPushButton *m_ileri;
    QPushButton *m_geri;
    QPushButton *m_kapat;

    QTreeWidget *m_sinifListesi;
    QTreeWidget *m_dagitilacakSinifListesi;
    QPushButton *m_ekle;
    QPushButton *m_hepsiniEkle;
    QPushButton *m_cikart;
    QPushButton *m_hepsiniCikart;
    QRadioButton *m_butunOgrenciler;
    QRadioButton *m_ogrenciSec;
    // Index 0 holds the button named seviye1_ekle. The builders fill these arrays up to
    // levelButtonCount, which therefore must not exceed 6.
    std::array<QPushButton *, 6> m_seviyeEkle;
    std::array<QPushButton *, 6> m_seviyeCikart;
    QLabel *m_muaf;
    QLabel *m_secili;
    QLabel *m_toplam;
    QLabel *m_toplamOgr;

    QTreeWidget *m_salonlar;
    QTreeWidget *m_dagitilacakSalonlar;
    QPushButton *m_salonEkle;
    QPushButton *m_salonHepsiniEkle;
    QPushButton *m_salonCikart;
    QPushButton *m_salonHepsiniCikart;
    QRadioButton *m_kapasiteKadar;
    QRadioButton *m_kapasiteBenAyar;
    QLineEdit *m_sdos;
    WizardUpDown *m_sdosUpdown;
    QLabel *m_topSalSay;
    QLabel *m_topKap;
    QLabel *m_topDagOgrSay;

    QLabel *m_tss;
    QLabel *m_tkps;
    QLabel *m_tkays;
    QLabel *m_mos;
    QLabel *m_gos;
    QLabel *m_toss;
    QLabel *m_toos;
    // Caption and count of one level share an index across m_sev and m_sevSay.
    std::array<QLabel *, 6> m_sev;
    std::array<QLabel *, 6> m_sevSay;
    QLineEdit *m_dagitimAdi;
    QProgressBar *m_genelIlerleme;
    QProgressBar *m_altIlerleme;
    QRadioButton *m_tekCinsiyet;
    QRadioButton *m_karisik;
    QCheckBox *m_yeniYontem;
    QLabel *m_dagitilanOgrenciSayisi;
    QLabel *m_durum;
    QPushButton *m_dagitimiYap;
};

} // namespace korvel::distribution

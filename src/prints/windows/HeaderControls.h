#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

namespace korvel::ui {
struct Services;
}

namespace korvel::prints {

// The header fields that every exam print window shares, with their fixed
// items and defaults. A window creates the ones it has and calls fill() from
// its on-show step.
struct HeaderControls
{
    QComboBox *sene = nullptr;
    QLineEdit *okul_adi = nullptr;
    QComboBox *donem = nullptr;
    QComboBox *yazili_no = nullptr;
    QComboBox *sinav_no = nullptr;
    QDateEdit *sinav_tarihi = nullptr;
    QCheckBox *s_tarih = nullptr;
    QCheckBox *baslik_cek = nullptr;

    static QComboBox *makeSene(QWidget *parent = nullptr);
    static QLineEdit *makeOkulAdi(QWidget *parent = nullptr);
    static QComboBox *makeDonem(QWidget *parent = nullptr);
    static QComboBox *makeYaziliNo(QWidget *parent = nullptr);
    static QComboBox *makeSinavNo(QWidget *parent = nullptr);
    static QDateEdit *makeSinavTarihi(QWidget *parent = nullptr);
    static QCheckBox *makeSTarih(QWidget *parent = nullptr);
    static QCheckBox *makeBaslikCek(QWidget *parent = nullptr);

    // The on-show fill: the school-year list (with the year starting this
    // calendar year as a second item when asked), today's date, and the
    // stored school name over whatever was typed before.
    void fill(ui::Services &services, bool withStartingYear = false) const;
};

} // namespace korvel::prints

/*
 * Declares a window that gathers its input in list, tree, spin box and text widgets and shows
 * figures in labels. The input travels as a ClassicPlan: currentPlan returns one by value, and the
 * methods that take a plan receive it by const reference, so they cannot alter it.
 */
#pragma once

#include "distribution/ClassicPlan.h"
#include "ui/TaskWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace korvel::distribution {

// The classic distribution: the students of the chosen classes are seated in
// the classrooms of those classes, level by level in turn.
class TForm2 final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit TForm2(ui::Services &services, QWidget *parent = nullptr);

    // Public and free of parameters, so code outside the class can run a step without a real
    // click.
    void tek_ekleClick();
    void hep_ekleClick();
    void tek_silClick();
    void hep_silClick();
    void Button1Click();
    void sinav_yerleriClick();
    void Button6Click();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addClass(int row);
    void setAddingEnabled(bool enabled);
    void setRemovingEnabled(bool enabled);
    void toplam_sinif_sayisini_bul();
    void clearTotals();
    void sinif_seviye_sayisini_bul(const ClassicPlan &plan);
    // The caller supplies the ranks as a function and so decides their sequence. Calling an empty
    // std::function throws std::bad_function_call.
    void yeni_yontem_dagitim(const ClassicPlan &plan, const std::function<int()> &nextRank);
    ClassicPlan currentPlan() const;
    int studentCount() const;

    // None of these pointers has a default value, so the constructor must set each one before it
    // is read.
    QListWidget *m_sinif;
    QPushButton *m_tekEkle;
    QPushButton *m_hepEkle;
    QPushButton *m_tekSil;
    QPushButton *m_hepSil;
    QTreeWidget *m_sinifListesi;
    QSpinBox *m_kapasite;
    QListWidget *m_sinavYerleri;
    QPushButton *m_tumunuSec;
    QLabel *m_ogrSayisi;
    QLabel *m_topSinSayisi;
    QLabel *m_topSinKapasitesi;
    QLabel *m_ortOgrSayisi;
    QLabel *m_sinSevSayisi;
    QLabel *m_subeSayisi;
    QCheckBox *m_yeniYontem;
    QLineEdit *m_dagitimAdi;
    QPushButton *m_baslat;
};

} // namespace korvel::distribution

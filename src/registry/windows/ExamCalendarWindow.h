#pragma once

#include "ui/TaskWindow.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::registry {

// "Sınav Takvimi Oluştur": the school's list of written exams.
class ExamCalendarWindow final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit ExamCalendarWindow(ui::Services &services, QWidget *parent = nullptr);

    void kaydetClick();
    void secimi_silClick();

protected:
    void FormShow() override;

private:
    void sinavlar_ekle();

    QComboBox *m_dersinAdi;
    QDateEdit *m_sinavTarihi;
    QComboBox *m_sinavSaati;
    QComboBox *m_donem;
    QComboBox *m_sinavNo;
    QPushButton *m_kaydet;
    QTreeWidget *m_sinavlar;
    QPushButton *m_secimiSil;
    QPushButton *m_hepsiniSil;
};

} // namespace korvel::registry

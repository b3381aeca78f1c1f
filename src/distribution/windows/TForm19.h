#pragma once

#include "ui/TaskWindow.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace korvel::distribution {

// "Öğrenci Seç": ticks who of the classes being added takes part; the
// unticked students are exempt. Opened modally by the wizard.
class TForm19 final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit TForm19(ui::Services &services, QWidget *parent = nullptr);

    // The classes the next show lists.
    void setClasses(const QStringList &classes) { m_classes = classes; }

    // Shows the window and returns when it is closed, other windows blocked meanwhile.
    void showModal();

    void hepsini_seçClick();
    void ileriClick();
    void Button1Click();
    void Button2Click();

signals:
    void closed();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QStringList m_classes;
    QTreeWidget *m_sinifListesi;
    QLabel *m_toplam;
    QLabel *m_secili;
    QLabel *m_muaf;
    QPushButton *m_ileri;
    QPushButton *m_hepsiniSec;
    QPushButton *m_button1;
    QPushButton *m_button2;
};

} // namespace korvel::distribution

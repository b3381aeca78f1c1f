#pragma once

#include "ui/TaskWindow.h"

class QComboBox;

namespace korvel::distribution {

// "Dağıtım Listesi Sil": removes a whole distribution by its name.
class TForm8 final : public ui::TaskWindow {
    Q_OBJECT

public:
    explicit TForm8(ui::Services &services, QWidget *parent = nullptr);

    void Button1Click();

protected:
    void refreshOnShow() override;

private:
    QComboBox *m_dagitim;
};

} // namespace korvel::distribution

#pragma once

#include "ui/TaskWindow.h"

class QComboBox;

namespace korvel::distribution {

// "Dağıtım Listesi Sil": removes a whole distribution by its name.
class DeleteDistributionWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit DeleteDistributionWindow(ui::Services &services, QWidget *parent = nullptr);

    void deleteChosenDistribution();

protected:
    void refreshOnShow() override;

private:
    QComboBox *m_distributions;
};

} // namespace korvel::distribution

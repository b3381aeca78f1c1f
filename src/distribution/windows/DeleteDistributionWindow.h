#pragma once

#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;

namespace korvel::distribution::deleteDistributionNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distributions = QStringLiteral("dagitim");
inline const QString deleteButton = QStringLiteral("Button1");

} // namespace korvel::distribution::deleteDistributionNames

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

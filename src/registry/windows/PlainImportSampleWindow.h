#pragma once

#include "ui/TaskWindow.h"

namespace korvel::registry {

// "Örnek": a picture of a sheet laid out for the plain student import.
class PlainImportSampleWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit PlainImportSampleWindow(ui::Services &services, QWidget *parent = nullptr);

private:
    void closeWindow();
};

} // namespace korvel::registry

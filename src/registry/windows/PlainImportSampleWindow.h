#pragma once

#include "ui/TaskWindow.h"

#include <QString>

namespace korvel::registry::plainImportSampleNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString picture = QStringLiteral("Image1");
inline const QString closeButton = QStringLiteral("kapat");

} // namespace korvel::registry::plainImportSampleNames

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

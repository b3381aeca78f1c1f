#pragma once

#include <QSpinBox>

namespace korvel::rooms {

// A number box that changes only by its up-down buttons (and the arrow keys),
// never by typing.
class StepBox final : public QSpinBox
{
    Q_OBJECT

public:
    StepBox(const QString &objectName, int minimum, int maximum, int value, QWidget *parent = nullptr);
};

} // namespace korvel::rooms

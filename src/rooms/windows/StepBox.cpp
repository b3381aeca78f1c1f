/*
 * Builds a ranged spin box with a read-only edit line; the range comes first because setValue
 * clamps to it.
 */
#include "rooms/windows/StepBox.h"

#include <QLineEdit>

namespace korvel::rooms {

StepBox::StepBox(const QString &objectName, int minimum, int maximum, int value, QWidget *parent)
    : QSpinBox(parent)
{
    setObjectName(objectName);
    setRange(minimum, maximum);
    setValue(value);
    lineEdit()->setReadOnly(true);
}

} // namespace korvel::rooms

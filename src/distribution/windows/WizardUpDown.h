#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace korvel::distribution {

// A pair of arrow buttons bound to a number box: they step the box's
// number within a range, while the box itself takes any number typed.
class WizardUpDown final : public QWidget
{
    Q_OBJECT

public:
    WizardUpDown(const QString &objectName, QLineEdit *box, int minimum, int maximum, QWidget *parent = nullptr);

    int position() const;
    void step(int by);

private:
    QLineEdit *m_box;
    int m_minimum;
    int m_maximum;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace korvel::distribution

/*
 * Two stacked arrow buttons that change the number in a line edit owned elsewhere. No number is
 * stored here: each step parses the box's text through position, adds the step and writes the
 * result back. The box must therefore outlive this widget.
 */
#include "distribution/windows/WizardUpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

QToolButton *arrow(Qt::ArrowType type, const QString &caption)
{
    auto *b = new QToolButton;
    b->setArrowType(type);
    b->setText(caption);
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    // Holding the button down repeats its click, and so the step.
    b->setAutoRepeat(true);
    b->setFixedSize(22, 13);
    return b;
}

} // namespace

WizardUpDown::WizardUpDown(const QString &objectName, QLineEdit *box, int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_box(box)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_up(arrow(Qt::UpArrow, u"Artır"_s))
    , m_down(arrow(Qt::DownArrow, u"Azalt"_s))
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

// Empty text, letters or a number too large for int count as the minimum.
int WizardUpDown::position() const
{
    bool ok = false;
    const int typed = m_box->text().toInt(&ok);
    return ok ? std::clamp(typed, m_minimum, m_maximum) : m_minimum;
}

// Clamped twice, before and after adding. In a range of 1 to 40, a typed 99 counts as 40, so up
// gives 40 and down gives 39.
void WizardUpDown::step(int by)
{
    m_box->setText(QString::number(std::clamp(position() + by, m_minimum, m_maximum)));
}

} // namespace korvel::distribution

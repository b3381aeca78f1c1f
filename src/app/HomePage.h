#pragma once

#include "app/PrintProgress.h"
#include "app/SchoolCounts.h"
#include "app/WindowId.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace korvel::app::homePageNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString counts = QStringLiteral("sayilar");
inline const QString distribution = QStringLiteral("sonDagitim");
inline const QString printed = QStringLiteral("yazdirilanlar");
inline const QString nextSitting = QStringLiteral("siradakiOturum");
inline const QString examWeekButton = QStringLiteral("sinavHaftasi");

// The button of exam-day step `step` (from 1).
inline QString stepButton(int step)
{
    return QStringLiteral("adim") + QString::number(step);
}

// The tick beside the button of step `step` (from 1).
inline QString stepTick(int step)
{
    return QStringLiteral("adim%1_durum").arg(step);
}

} // namespace korvel::app::homePageNames

namespace korvel::app {

// The main window's page below the ribbon: the school, what is stored, and
// the steps of an exam day in order, each with the button of its window and
// a tick once it is done: data stored, or every hall of the newest
// distribution printed (the print log), half a tick while only some are.
class HomePage final : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

    // `outOfDatePrints`: prints made before their halls' seats were changed
    // by hand, a line a kind.
    void showSchool(const QString &schoolName, const SchoolCounts &counts, const PrintProgress &prints,
        const QStringList &outOfDatePrints);

    // The exam week's next sitting and what it still lacks; empty text when
    // the calendar has no sitting to come.
    void showNextSitting(const QString &line);

signals:
    void windowRequested(WindowId window);

private:
    QLabel *m_school;
    QLabel *m_counts;
    QLabel *m_outOfDate;
    QLabel *m_distribution;
    QLabel *m_printed;
    QWidget *m_examWeek;
    QLabel *m_nextSitting;
    QList<QLabel *> m_ticks;
};

} // namespace korvel::app

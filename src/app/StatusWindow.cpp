/*
 * Shows how far a longer job has come, as a bar, a done/total pair and a line of text, and takes
 * the user's wish to stop it. A run begins with start(), which resets the window and shows it;
 * advance() then moves the count. The cancel button stops nothing by itself: it sets a flag that
 * cancelRequested() reports, so the running job has to ask for it.
 */
#include "app/StatusWindow.h"

#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {
QLabel *counterLabel(const QString &name, const QString &text)
{
    QLabel *label = ui::label(name, text);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(16);
    label->setFont(font);
    return label;
}
} // namespace

StatusWindow::StatusWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Durum Göstergesi"_s, parent)
    , m_progress(new QProgressBar)
    , m_done(counterLabel(statusNames::doneCount, u"0"_s))
    , m_total(counterLabel(statusNames::totalCount, u"0"_s))
    , m_step(ui::label(u"islem"_s, QString()))
    , m_cancelButton(ui::button(u"iptal"_s, u"İptal"_s))
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_progress->setObjectName(statusNames::progress);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(u"Durum Göstergesi"_s);
    m_progress->setMinimumWidth(320);

    auto *counts = new QHBoxLayout;
    counts->addStretch();
    counts->addWidget(m_done);
    counts->addWidget(counterLabel(u"Label1"_s, u"/"_s));
    counts->addWidget(m_total);

    m_step->setWordWrap(true);
    m_cancelButton->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addLayout(counts);
    layout->addWidget(m_step);
    layout->addLayout(buttons);

    // Disabling the button at once shows that the click was taken and rules out a second one.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        m_cancelRequested = true;
        m_cancelButton->setEnabled(false);
        setStep(u"İptal ediliyor: şimdiki salon bitince durulacak…"_s);
    });
}

void StatusWindow::setStep(const QString &text)
{
    m_step->setText(text);
}

void StatusWindow::setCancellable(bool cancellable)
{
    // Once a cancel is asked for, the button stays off whatever the caller passes, until start()
    // clears the flag.
    m_cancelButton->setEnabled(cancellable && !m_cancelRequested);
}

void StatusWindow::setTotal(int total)
{
    m_total->setText(QString::number(total));
    // A QProgressBar with the range 0 to 0 shows a busy animation, so a total of 0 gets the range
    // 0 to 1 and an empty bar.
    m_progress->setRange(0, qMax(total, 1));
}

void StatusWindow::setDone(int done)
{
    m_done->setText(QString::number(done));
    ui::repaintAtPace(m_done);
    ui::setProgressAtPace(m_progress, done);
}

void StatusWindow::start(int total)
{
    // The flag outlives a run, so it is cleared here; the button is not enabled, which is left to
    // setCancellable(true).
    m_cancelRequested = false;
    setTotal(total);
    setDone(0);
    show();
    raise();
}

void StatusWindow::advance(int done)
{
    setDone(done);
}

} // namespace korvel::app

#include "app/StatusWindow.h"

#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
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
    , m_done(counterLabel(u"yapilan_islem_no"_s, u"0"_s))
    , m_total(counterLabel(u"toplam_islem_no"_s, u"0"_s))
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_progress->setObjectName(u"ProgressBar1"_s);
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(320);

    auto *counts = new QHBoxLayout;
    counts->addStretch();
    counts->addWidget(m_done);
    counts->addWidget(counterLabel(u"Label1"_s, u"/"_s));
    counts->addWidget(m_total);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addLayout(counts);
}

void StatusWindow::setTotal(int total)
{
    m_total->setText(QString::number(total));
    m_progress->setRange(0, qMax(total, 1));
}

void StatusWindow::setDone(int done)
{
    m_done->setText(QString::number(done));
    m_progress->setValue(qBound(m_progress->minimum(), done, m_progress->maximum()));
    ui::repaintAtPace(m_done);
    ui::repaintAtPace(m_progress);
}

void StatusWindow::start(int total)
{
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

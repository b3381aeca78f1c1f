/*
 * Keeps the user informed while a statement is tried again and again. The caller calls keepWaiting
 * between tries; it shows the window, lets events run for a moment and returns whether to go on.
 * ended hides the window when the wait is over.
 */
#include "app/LockWaitWindow.h"

#include "ui/Widgets.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

LockWaitWindow::LockWaitWindow(QWidget *parent)
    : QDialog(parent)
    , m_text(ui::label(lockWaitNames::text, QString()))
{
    setObjectName(lockWaitNames::window);
    setWindowTitle(u"KORVEL - Bekleniyor"_s);
    setWindowModality(Qt::ApplicationModal);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(420);
    auto *bar = new QProgressBar;
    bar->setObjectName(u"bekleme"_s);
    // An empty range makes the bar run without a percentage, as the end of the wait is not known.
    bar->setRange(0, 0);
    bar->setAccessibleName(u"Bekleniyor"_s);
    auto *cancel = ui::button(lockWaitNames::cancelButton, u"İptal"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(bar);
    layout->addLayout(buttons);
    // The click only sets a flag; keepWaiting reads it when its pause of 200 ms is over.
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

bool LockWaitWindow::keepWaiting(const QString &holder)
{
    const QString text = holder
        + u". KORVEL o işlemin bitmesini bekliyor; bu işlem o bitince kendiliğinden sürer. Beklemek istemezseniz "
          "\"İptal\"e basın: burada hiçbir şey değiştirilmez."_s;
    // The same holder on the next try leaves text and size alone.
    if (text != m_text->text()) {
        m_text->setText(text);
        adjustSize();
    }
    // A hidden window means a new wait, so an earlier "İptal" must not end it.
    if (!isVisible()) {
        m_cancelled = false;
        show();
    }
    // The window draws and its button answers; the next try follows.
    QEventLoop pause;
    QTimer::singleShot(200, &pause, &QEventLoop::quit);
    pause.exec();
    return !m_cancelled;
}

void LockWaitWindow::ended()
{
    hide();
}

} // namespace korvel::app

/*
 * The program's main window: a tabbed ribbon above the home page, with the database's place in the
 * status bar. Clicks in the ribbon and on the home page both leave as windowRequested; this code
 * opens no task window itself. The home page is filled at the first show and again after changes
 * in the store, with refreshHomePageSoon gathering bursts of changes into one refresh. Closing
 * this window ends the program.
 */
#include "app/MainWindow.h"

#include "app/HomePage.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/RibbonIcons.h"
#include "app/SchoolCounts.h"
#include "examweek/SittingState.h"
#include "prints/OutOfDatePrints.h"
#include "store/SchoolName.h"
#include "store/Store.h"
#include "ui/Guard.h"
#include "ui/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// A ribbon page wider than the screen (1024 × 768) scrolls sideways, so that
// the main window never needs more than the screen and every button is reached.
// Only then is it as much taller as its scroll bar.
class SidewaysScroll final : public QScrollArea
{
public:
    explicit SidewaysScroll(QWidget *page)
    {
        setWidget(page);
        // Lets the page grow to the full width when there is room; scrolling starts below the
        // page's minimum width.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // A page 110 high that needs 1200 across asks for 110 at a width of 1300, but at 1024 for
        // 110 plus the scroll bar's height, so that the bar does not cover the buttons.
        int height = widget()->sizeHint().height();
        if (widget()->minimumSizeHint().width() > width())
            height += horizontalScrollBar()->sizeHint().height();
        return {QScrollArea::sizeHint().width(), height};
    }
    // A minimum width of 0 keeps a wide page from forcing its width on the main window.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // The height in sizeHint depends on the width, so the layout must ask again after a
        // resize; otherwise it would keep the height found for the old width.
        updateGeometry();
    }

    // A mouse wheel turns up and down; the ribbon only goes sideways.
    void wheelEvent(QWheelEvent *event) override
    {
        // A maximum above 0 means that part of the page is out of sight. Otherwise the wheel is
        // handled as in any scroll area.
        if (horizontalScrollBar()->maximum() > 0)
            QApplication::sendEvent(horizontalScrollBar(), event);
        else
            QScrollArea::wheelEvent(event);
    }
};

QWidget *scrolledSideways(QWidget *page)
{
    return new SidewaysScroll(page);
}

} // namespace

MainWindow::MainWindow(ui::Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"KORVEL"_s);
    setFont(QFont(u"Tahoma"_s, font().pointSize()));

    QMenu *menu = menuBar()->addMenu(u"Menü"_s);
    menu->setObjectName(u"MainMenu1"_s);
    QAction *exit = menu->addAction(u"Çıkış"_s);
    exit->setObjectName(u"k1"_s);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildRibbon());

    m_home = new HomePage;
    // Joined signal to signal: a step's button on the home page asks for a window just as a ribbon
    // button does.
    connect(m_home, &HomePage::windowRequested, this, &MainWindow::windowRequested);
    layout->addWidget(m_home, 1);
    setCentralWidget(central);

    // Which database this computer works on, always in sight.
    const store::Store &store = m_services.store;
    auto *place = new QLabel(store.engine() == store::Engine::PostgreSql
            ? u"Okul sunucusu: %1"_s.arg(store.location())
            : u"Veritabanı bu bilgisayarda: %1"_s.arg(store.location()));
    place->setObjectName(mainWindowNames::databasePlace);
    statusBar()->addWidget(place);
    // Every kept write of any window (a print logged, a seat moved, an import) shows at once.
    connect(&m_services.store.changes(), &store::StoreChanges::changed, this, &MainWindow::refreshHomePageSoon);
}

void MainWindow::refreshHomePageSoon()
{
    // Five changes made by one handler give one refresh: the first starts the timer and the other
    // four return here.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // A timer of 0 fires once control is back in the event loop, after the code that made the
    // change has returned. With `this` as its context it does not fire once the window is gone.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change that arrives during it starts another one
        // instead of being lost.
        m_refreshPending = false;
        ui::runGuarded(m_services.dialogs, this, [this] { refreshHomePage(); });
    });
}

// Other computers change the server's database: their changes show when
// this window comes back to the front.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // m_shownOnce holds this back until showEvent has begun the first load.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shownOnce
        && m_services.store.engine() == store::Engine::PostgreSql)
        refreshHomePageSoon();
}

QWidget *MainWindow::buildRibbon()
{
    m_ribbon = new QTabWidget;
    m_ribbon->setObjectName(mainWindowNames::ribbon);
    m_ribbon->setDocumentMode(true);
    // The group titles are drawn at the foot of their boxes; the bottom padding of 16px keeps that
    // strip free of buttons.
    m_ribbon->setStyleSheet(u"QTabWidget#dxRibbon1 QTabBar::tab { padding: 6px 18px; }"
                            "QToolButton { padding: 4px; border: 1px solid transparent; border-radius: 4px; }"
                            "QToolButton:hover { background: #e3ecf7; border-color: #a9c3e6; }"
                            "QToolButton:disabled { color: #9a9a9a; }"
                            "QGroupBox { border: none; border-right: 1px solid #c9ced6; margin-top: 0px; "
                            "padding-bottom: 16px; }"
                            "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: bottom center; "
                            "color: #505862; }"_s);

    for (const RibbonTab &tab : ribbonTabs()) {
        auto *group = new QGroupBox(tab.group);
        group->setObjectName(tab.group);
        auto *buttons = new QHBoxLayout(group);
        buttons->setSpacing(2);
        for (const RibbonEntry &b : tab.buttons) {
            auto *button = new RibbonButton(b.caption, pictogramIcon(b.pictogram));
            button->setObjectName(b.objectName);
            // Copied because the lambda outlives the loop's entry.
            const WindowId target = b.window;
            connect(button, &QToolButton::clicked, this, [this, target] { emit windowRequested(target); });
            buttons->addWidget(button);
        }
        auto *page = new QWidget;
        auto *pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(4, 4, 4, 0);
        pageLayout->addWidget(group);
        pageLayout->addStretch();
        // Wrapped page by page, so a tab that is too wide scrolls alone while the tab bar stays in
        // place.
        m_ribbon->addTab(scrolledSideways(page), tab.caption);
    }
    m_ribbon->setCurrentIndex(0);
    // The ribbon keeps to the height it asks for, and the home page takes the rest.
    m_ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return m_ribbon;
}

// Reads everything afresh from the store. Both callers run it inside ui::runGuarded; a new caller
// should do the same, since reading the store can fail.
void MainWindow::refreshHomePage()
{
    m_home->showSchool(store::schoolName(m_services.store), countSchool(m_services.store),
        printProgress(m_services.store), prints::outOfDateLines(m_services.store));
    m_home->showNextSitting(examweek::nextSittingLine(m_services.store, m_services.today()));
}

QRect MainWindow::workArea() const
{
    // Down to the window's foot: a task window may cover the status bar's one line.
    const QPoint top = m_home->mapToGlobal(QPoint(0, 0));
    const QWidget *foot = statusBar();
    const int bottom = foot->mapToGlobal(QPoint(0, foot->height())).y();
    // In screen coordinates. With the home page's top at y 180, its height 560 and the status
    // bar's foot at y 770, the height is max(560, 590) = 590. The maximum keeps the area from
    // being smaller than the home page, wherever the status bar stands.
    return QRect(top, QSize(m_home->width(), std::max(m_home->height(), bottom - top.y())));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again, for instance when the window is restored; the first one does the
    // loading.
    if (m_shownOnce)
        return;
    // Set before the loading, so that a failed load is not repeated at the next show.
    m_shownOnce = true;
    ui::runGuarded(m_services.dialogs, this, [this] {
        showSchoolNameInTitle();
        refreshHomePage();
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The task windows are windows of their own: the program ends with this one.
    QCoreApplication::quit();
}

void MainWindow::showSchoolNameInTitle()
{
    // A database that takes no writes says so before the first refused change.
    const QString readOnly = m_services.store.isReadOnly() ? u" (salt okunur)"_s : QString();
    const QString school = store::schoolName(m_services.store);
    // A school "Lise" in a database without writes gives "KORVEL - Lise (salt okunur)"; with no
    // school name it is "KORVEL (salt okunur)".
    setWindowTitle((school.isEmpty() ? u"KORVEL"_s : u"KORVEL - "_s + school) + readOnly);
}

} // namespace korvel::app

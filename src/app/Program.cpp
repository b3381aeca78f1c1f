/*
 * Switches between the school's database and the sample by building a second Shell on the other
 * services and putting it in place of the first. Both directions go through show, which carries
 * over the window's place on screen and connects the new main window. Windows must be destroyed
 * before the database they read, which fixes the order of the last steps.
 */
#include "app/Program.h"

#include "ui/Dialogs.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace korvel::app {

struct Program::Sample
{
    explicit Sample(sample::SampleDatabase opened, const ui::Services &school)
        : database(std::move(opened))
        , backups(*database.store)
        , services{*database.store, backups, school.dialogs, school.printers, school.preview, school.today, school.seed,
              school.programFolder, database.folder, true}
    {
    }

    // Members are built in this order: backups and services are made from database, so it must
    // stay first.
    sample::SampleDatabase database;
    store::Backups backups;
    ui::Services services;
};

Program::Program(ui::Services &school, QString sampleFolder)
    : m_school(school)
    , m_sampleFolder(std::move(sampleFolder))
    , m_shell(std::make_unique<Shell>(school))
{
    wire();
}

Program::~Program()
{
    // The windows go before the sample's store they read.
    m_shell.reset();
}

ui::Services &Program::services()
{
    return m_sample ? m_sample->services : m_school;
}

void Program::wire()
{
    MainWindow &main = m_shell->mainWindow();
    // Queued: the window whose click asks for the swap must not go while it handles it.
    connect(&main, &MainWindow::sampleSchoolRequested, this, &Program::openSample, Qt::QueuedConnection);
    connect(&main, &MainWindow::ownSchoolRequested, this, &Program::returnToSchool, Qt::QueuedConnection);
}

void Program::openSample()
{
    if (m_sample)
        return;
    ui::runGuarded(m_school.dialogs, &m_shell->mainWindow(), [this] {
        std::unique_ptr<Sample> made;
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            made = std::make_unique<Sample>(
                sample::openSampleSchool(m_sampleFolder, m_school.today(), m_school.seed()), m_school);
        }
        // The shell is built before m_sample is set, so if making the sample or its windows
        // throws, the old shell and services stay in use.
        auto shell = std::make_unique<Shell>(made->services, SchoolKind::Sample);
        m_sample = std::move(made);
        show(std::move(shell));
    });
}

void Program::returnToSchool()
{
    if (!m_sample)
        return;
    // Replaces the sample's windows first; resetting m_sample earlier would take the store from
    // under them.
    show(std::make_unique<Shell>(m_school));
    m_sample.reset();
}

void Program::show(std::unique_ptr<Shell> next)
{
    MainWindow &before = m_shell->mainWindow();
    MainWindow &after = next->mainWindow();
    if (before.isVisible()) {
        after.setGeometry(before.geometry());
        if (before.isMaximized())
            after.showMaximized();
        else
            after.show();
    }
    // Destroys the old shell, so `before` dangles from here on. wire must come after, as it reads
    // m_shell.
    m_shell = std::move(next);
    wire();
}

} // namespace korvel::app

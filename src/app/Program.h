#pragma once

#include "app/Shell.h"
#include "sample/SampleDatabase.h"
#include "store/Backups.h"

#include <QObject>
#include <memory>

namespace korvel::app {

// The running program: the school's own database, or the sample school in a
// database of its own, one at a time, each with a main window and its task
// windows. "Örnek Okulu Aç" and "Okulun Veritabanına Dön" swap them once the
// click has been handled; the school's store, its lock and its file stay
// untouched while the sample is open.
class Program final : public QObject
{
public:
    // `sampleFolder`: where the sample school is made, a folder of its own.
    Program(ui::Services &school, QString sampleFolder);
    ~Program() override;

    Shell &shell() { return *m_shell; }
    // What the windows shown now work on: the school's or the sample's.
    ui::Services &services();
    bool sampleOpen() const { return m_sample != nullptr; }

    // Make the sample school afresh and show it; back to the school's own database.
    void openSample();
    void returnToSchool();

private:
    struct Sample;
    void show(std::unique_ptr<Shell> next);
    void wire();

    ui::Services &m_school;
    QString m_sampleFolder;
    std::unique_ptr<Sample> m_sample;
    std::unique_ptr<Shell> m_shell;
};

} // namespace korvel::app

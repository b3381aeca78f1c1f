#pragma once

#include "TempStore.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QComboBox>
#include <QDate>
#include <QWidget>
#include <gtest/gtest.h>

namespace korvel::testing {

// A window test's world: a temporary store, scripted dialogs, recorded
// printers, a fixed date and seed, and the repository's templates.
class WindowFixture : public ::testing::Test
{
protected:
    WindowFixture();

    // The control with this objectName inside the window; fails the test when missing.
    template <class T> T *control(QWidget *window, const QString &name)
    {
        T *found = window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }

    // As the user picks an entry: the selection, then the change handler.
    void choose(QWidget *window, const QString &list, const QString &entry)
    {
        auto *box = control<QComboBox>(window, list);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The operations of the backups made so far, newest first.
    QStringList backupOperations() const
    {
        QStringList operations;
        for (const store::Backup &backup : backups.list())
            operations.append(backup.operation);
        return operations;
    }

    TempStore db;
    store::Backups backups{db.store()};
    ui::ScriptedDialogs dialogs;
    report::RecordingPrinters printers;
    report::RecordingPreview preview;
    QDate today{2026, 12, 21};
    quint32 seed = 12345;
    ui::Services services;
};

} // namespace korvel::testing

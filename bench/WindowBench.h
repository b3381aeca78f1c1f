#pragma once

#include "ScratchStore.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/ScriptedDialogs.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QWidget>
#include <stdexcept>

// A real window on a scratch copy of a bench store, driven as a user would.

namespace korvel::bench {

// Takes the jobs as a printer would, without the cost of a printer.
class DiscardingPrinters final : public report::Printers
{
public:
    QList<report::PrinterInfo> installed() const override { return {{QStringLiteral("Yazıcı"), true}}; }
    QString defaultPrinter() const override { return QStringLiteral("Yazıcı"); }
    void printPdf(const QString &, const QString &, const QString &, report::Sides) override { }
};

// A window's services on a scratch copy of a bench store, answering Yes.
struct WindowBench
{
    WindowBench(const QString &source, const QString &workFolder)
        : scratch(source, workFolder)
        , backups(scratch.store())
    {
        for (int i = 0; i < 8; ++i)
            dialogs.answerQuestion(true);
    }

    ScratchStore scratch;
    store::Backups backups;
    ui::ScriptedDialogs dialogs;
    DiscardingPrinters printers;
    report::RecordingPreview preview;
    ui::Services services{scratch.store(), backups, dialogs, printers, preview, [] { return QDate(2027, 1, 12); },
        [] { return 7u; }, QCoreApplication::applicationDirPath(), scratch.store().filePath().section(u'/', 0, -2)};
};

template <class T> T *control(QWidget &window, const QString &name)
{
    auto *found = window.findChild<T *>(name);
    if (!found)
        throw std::runtime_error(QStringLiteral("No control %1 in %2").arg(name, window.objectName()).toStdString());
    return found;
}

inline void click(QWidget &window, const QString &name)
{
    control<QAbstractButton>(window, name)->click();
}

inline void choose(QWidget &window, const QString &list, const QString &entry)
{
    auto *box = control<QComboBox>(window, list);
    const int index = box->findText(entry);
    if (index < 0)
        throw std::runtime_error(QStringLiteral("No %1 in %2").arg(entry, list).toStdString());
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Nothing the window said may be an error: the run must have gone through.
inline void requireNoErrors(const ui::ScriptedDialogs &dialogs)
{
    if (!dialogs.errors().isEmpty())
        throw std::runtime_error(dialogs.errors().first().toStdString());
}

} // namespace korvel::bench

#include "ui/QtDialogs.h"

#include "store/EngineErrors.h"
#include "ui/ScrollingQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korvel::ui {

namespace {
const QString programName = u"KORVEL"_s;

// When a box or chooser closes, the focus goes back to the window it was shown over:
// window managers hand it to the main window instead when that window is a
// tool window (openbox does), and the user would type into the wrong one.
void giveFocusBack(QWidget *parent)
{
    QWidget *window = parent ? parent->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}
} // namespace

void QtDialogs::message(QWidget *parent, const Title &title, const QString &text)
{
    QMessageBox::information(parent, title.text.isEmpty() ? programName : title.text, text);
    giveFocusBack(parent);
}

bool QtDialogs::question(QWidget *parent, const Title &title, const QString &text)
{
    // The questions are plain Yes/No boxes, without an icon.
    const bool yes = askFittingTheScreen(parent, title.text, text);
    giveFocusBack(parent);
    return yes;
}

bool QtDialogs::proceed(QWidget *parent, const Title &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title.text, text, QMessageBox::NoButton, parent);
    QPushButton *go = box.addButton(u"Devam Et"_s, QMessageBox::AcceptRole);
    QPushButton *stop = box.addButton(u"İptal"_s, QMessageBox::RejectRole);
    box.setDefaultButton(stop);
    box.setEscapeButton(stop);
    box.exec();
    giveFocusBack(parent);
    return box.clickedButton() == go;
}

int QtDialogs::choose(QWidget *parent, const Title &title, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Question, title.text, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added.append(box.addButton(caption, QMessageBox::AcceptRole));
    if (!added.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(added.last()));
        box.setEscapeButton(added.last());
    }
    box.exec();
    giveFocusBack(parent);
    const qsizetype chosen = added.indexOf(box.clickedButton());
    return chosen < 0 ? int(buttons.size()) - 1 : int(chosen);
}

void QtDialogs::error(QWidget *parent, const QString &text)
{
    const qsizetype details = text.indexOf(store::detailsHeading);
    QMessageBox box(
        QMessageBox::Critical, programName, details < 0 ? text : text.left(details), QMessageBox::Ok, parent);
    if (details >= 0)
        box.setDetailedText(text.mid(details + store::detailsHeading.size()));
    box.exec();
    giveFocusBack(parent);
}

std::optional<QString> QtDialogs::password(QWidget *parent, const Title &title, const QString &text)
{
    bool given = false;
    const QString typed = QInputDialog::getText(
        parent, title.text.isEmpty() ? programName : title.text, text, QLineEdit::Password, QString(), &given);
    giveFocusBack(parent);
    if (!given)
        return std::nullopt;
    return typed;
}

QString QtDialogs::startFolder() const
{
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

QString QtDialogs::closeChooser(QWidget *parent, const QString &path)
{
    giveFocusBack(parent);
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

QString QtDialogs::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    return closeChooser(parent, QFileDialog::getOpenFileName(parent, title, startFolder(), filter));
}

QString QtDialogs::saveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suggestedName)
{
    return closeChooser(
        parent, QFileDialog::getSaveFileName(parent, title, QDir(startFolder()).filePath(suggestedName), filter));
}

QString QtDialogs::openPicture(QWidget *parent, const QString &title)
{
    return closeChooser(parent,
        QFileDialog::getOpenFileName(
            parent, title, startFolder(), u"Resimler (*.png *.jpg *.jpeg *.bmp *.gif);;Tüm dosyalar (*)"_s));
}

QString QtDialogs::chooseFolder(QWidget *parent, const QString &title)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, title, startFolder());
    giveFocusBack(parent);
    if (!folder.isEmpty())
        m_lastFolder = folder;
    return folder;
}

} // namespace korvel::ui

/*
 * Shows the program's boxes through showFittingTheScreen and its choosers and password box through
 * Qt's own static dialogs. Each call blocks until the user answers, then hands the focus back to
 * the parent's window before returning. The file and folder choosers share one remembered folder,
 * which a choice updates and a cancelled chooser leaves alone.
 */
#include "ui/QtDialogs.h"

#include "store/EngineErrors.h"
#include "ui/FittingBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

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
    // A hidden window is left alone, as there is nothing to go back to.
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}
} // namespace

void QtDialogs::message(QWidget *parent, const Title &title, const QString &text)
{
    // The single empty caption stands for the standard OK button.
    showFittingTheScreen(
        parent, {title.text.isEmpty() ? programName : title.text, text, {QString()}, 0, BoxIcon::Information});
    giveFocusBack(parent);
}

// True only for index 0, "Evet"; the safe answer is index 1, so Escape or closing the box counts
// as No.
bool QtDialogs::question(QWidget *parent, const Title &title, const QString &text)
{
    // The questions are plain Yes/No boxes, without an icon.
    const bool yes = showFittingTheScreen(parent, {title.text, text, {u"Evet"_s, u"Hayır"_s}, 1, BoxIcon::None}) == 0;
    giveFocusBack(parent);
    return yes;
}

bool QtDialogs::proceed(QWidget *parent, const Title &title, const QString &text)
{
    const bool go
        = showFittingTheScreen(parent, {title.text, text, {u"Devam Et"_s, u"İptal"_s}, 1, BoxIcon::Warning}) == 0;
    giveFocusBack(parent);
    return go;
}

int QtDialogs::choose(QWidget *parent, const Title &title, const QString &text, const QStringList &buttons)
{
    // With no buttons there is nothing to choose: the text is shown as a message and -1, no valid
    // index, is returned.
    if (buttons.isEmpty()) {
        message(parent, title, text);
        return -1;
    }
    const int chosen
        = showFittingTheScreen(parent, {title.text, text, buttons, int(buttons.size()) - 1, BoxIcon::None});
    giveFocusBack(parent);
    return chosen;
}

void QtDialogs::error(QWidget *parent, const QString &text)
{
    // The text before the heading goes into the box and the text after it becomes the details; the
    // heading itself is dropped.
    const qsizetype details = text.indexOf(store::detailsHeading);
    showFittingTheScreen(parent,
        {programName, details < 0 ? text : text.left(details), {QString()}, 0, BoxIcon::Critical},
        details < 0 ? QString() : text.mid(details + store::detailsHeading.size()));
    giveFocusBack(parent);
}

std::optional<QString> QtDialogs::password(QWidget *parent, const Title &title, const QString &text)
{
    // Tells a cancelled box from an empty password accepted with OK, as the typed text is empty in
    // both cases.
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
    // Keeps the folder of the chosen file: /home/okul/liste.csv leaves /home/okul for the next
    // chooser.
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
    // The suggested name is joined to the start folder, so the chooser opens there with the name
    // filled in.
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
    // Does not go through closeChooser, which would keep the parent of the chosen folder:
    // /home/okul would be remembered as /home.
    const QString folder = QFileDialog::getExistingDirectory(parent, title, startFolder());
    giveFocusBack(parent);
    if (!folder.isEmpty())
        m_lastFolder = folder;
    return folder;
}

} // namespace korvel::ui

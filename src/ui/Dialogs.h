#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class QWidget;

namespace korvel::ui {

// A box's title. A type of its own, so that a call giving the text where the
// title goes, or the other way round, does not compile.
struct Title
{
    Title() = default;
    explicit Title(QString title)
        : text(std::move(title))
    {
    }

    QString text;
};

// Every box and chooser a window shows goes through this, so that tests can
// script the answers and read what was shown. A box's title comes before its
// text, as on the screen. The real boxes fit the screen: a text taller than
// it scrolls, its last paragraph (the question) and the buttons kept in view.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A plain message with an OK button; without a title, the program's name is its title.
    virtual void message(QWidget *parent, const Title &title, const QString &text) = 0;
    void message(QWidget *parent, const QString &text) { message(parent, Title(), text); }
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget *parent, const Title &title, const QString &text) = 0;
    // A question answered "Devam Et" (true) or "İptal".
    virtual bool proceed(QWidget *parent, const Title &title, const QString &text)
    {
        return question(parent, title, text);
    }
    // A question answered by one of `buttons`, given in the order shown; the
    // last one is the default and what closing the box gives. Its index.
    // Unless a dialog service offers such buttons, the first one is Yes and
    // any other No of a question.
    virtual int choose(QWidget *parent, const Title &title, const QString &text, const QStringList &buttons)
    {
        return question(parent, title, text + QStringLiteral("\n\nEvet: ") + buttons.value(0))
            ? 0
            : int(buttons.size()) - 1;
    }
    // The standard error box. A text with a details part (store::withDetails)
    // shows it folded away, under "Ayrıntılar".
    virtual void error(QWidget *parent, const QString &text) = 0;
    // A password typed into a box that hides it; nullopt when cancelled.
    virtual std::optional<QString> password(QWidget *parent, const Title &title, const QString &text) = 0;

    // Choosers return the chosen path, or empty text when cancelled.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &filter, const QString &suggestedName)
        = 0;
    virtual QString openPicture(QWidget *parent, const QString &title) = 0;
    virtual QString chooseFolder(QWidget *parent, const QString &title) = 0;
};

} // namespace korvel::ui

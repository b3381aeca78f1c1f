/*
 * Builds the small controls the windows are made of and gives them their accessible names. Most
 * builders return a widget without a parent, which the caller must put in a layout or under a
 * parent so that it is deleted with the window. The object name is what findChild looks a control
 * up by. Names set by a builder or by nameByTip win over label words, since nameAfterLabels fills
 * only empty ones.
 */
#include "ui/Widgets.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace korvel::ui {

QPushButton *button(const QString &objectName, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(objectName);
    return b;
}

QRadioButton *radio(const QString &objectName, const QString &caption)
{
    auto *b = new QRadioButton(caption);
    b->setObjectName(objectName);
    return b;
}

QLabel *label(const QString &objectName, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(objectName);
    return l;
}

QLineEdit *textBox(const QString &objectName)
{
    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    return box;
}

// The validator is a child of the box and is deleted with it. The pattern must match the whole
// text: "" and "007" pass, "-5" and "1.5" do not. It sets no length limit, so a number read from
// the box may be too large for an int, and it does not check text set by code.
QLineEdit *numberBox(const QString &objectName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), box));
    return box;
}

QComboBox *fixedList(const QString &objectName, const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->addItems(items);
    return list;
}

QComboBox *editableList(const QString &objectName, const QStringList &items, QWidget *parent)
{
    QComboBox *list = fixedList(objectName, items, parent);
    // Must come before completer() is used below: a box that is not editable has no completer, and
    // the pointer would be null.
    list->setEditable(true);
    // Pressing Enter on typed text does not add it to the items.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is kept as typed: leaving the box after "a" must not turn it into the item "A".
    list->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return list;
}

QProgressBar *progressBar(const QString &objectName)
{
    auto *bar = new QProgressBar;
    bar->setObjectName(objectName);
    bar->setRange(0, 100);
    // A new QProgressBar stands below its minimum and shows no percentage; this makes it show 0.
    bar->setValue(0);
    return bar;
}

QTreeWidget *columnList(const QString &objectName, const QStringList &columns)
{
    auto *view = new QTreeWidget;
    view->setObjectName(objectName);
    view->setRootIsDecorated(false);
    view->setHeaderLabels(columns);
    view->setAccessibleName(objectName);
    view->header()->setStretchLastSection(true);
    return view;
}

// The layout makes the holder the parent of the widgets, so they are deleted with it. The stretch
// at the end takes the spare width.
QWidget *rowOf(std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return holder;
}

QStatusBar *statusBar()
{
    auto *bar = new QStatusBar;
    bar->setObjectName(u"StatusBar1"_s);
    bar->setSizeGripEnabled(false);
    return bar;
}

// An "&" in the text marks the shortcut letter that moves the focus to the buddy.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

void nameByTip(QWidget *control, const QString &words)
{
    control->setToolTip(words);
    control->setAccessibleName(words);
}

void nameAfterLabels(QWidget *window)
{
    // Lists, tables and bars do not read their label's buddy: they are named outright.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QWidget *control = label->buddy();
        // The first label found for a control names it. Trimming comes before the colon is cut,
        // because the pattern matches only at the end: "&Salon : " becomes "Salon :" and then
        // "Salon".
        if (control && control->accessibleName().isEmpty())
            control->setAccessibleName(label->text().remove(u'&').trimmed().remove(QRegularExpression(u"\\s*:$"_s)));
    }
}

} // namespace korvel::ui

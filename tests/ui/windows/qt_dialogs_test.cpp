#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Acts on the chooser once it is open, as the user would.
void whenTheChooserOpens(const std::function<void(QFileDialog &)> &act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*chooser);
        }
    });
    timer->start(20);
}

} // namespace

// The import's second chooser opens where the first file was, and a saved
// list is suggested under its own name in the folder last used.
TEST(QtDialogs, ChoosersOpenInTheFolderLastChosen)
{
    QTemporaryDir exports;
    const QString classList = exports.filePath(u"sinif_listesi.xls"_s);
    QFile(classList).open(QIODevice::WriteOnly);
    korvel::ui::QtDialogs dialogs;

    whenTheChooserOpens([&classList](QFileDialog &chooser) {
        // Typed into the name box: once the shown chooser has given that box
        // the focus, selectFile() leaves it as it is and accept() has nothing.
        auto *name = chooser.findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (!name) {
            ADD_FAILURE() << "the chooser has no file name box";
            chooser.reject();
            return;
        }
        name->setText(classList);
        QMetaObject::invokeMethod(&chooser, "accept");
    });
    EXPECT_EQ(dialogs.openFile(nullptr, u"Sınıf Listesinin Olduğu Excel Dosyası"_s, {}), classList);

    QString secondFolder;
    whenTheChooserOpens([&secondFolder](QFileDialog &chooser) {
        secondFolder = chooser.directory().absolutePath();
        chooser.reject();
    });
    EXPECT_TRUE(dialogs.openFile(nullptr, u"Öğrenci Listesinin Olduğu Excel Dosyası"_s, {}).isEmpty());
    EXPECT_EQ(secondFolder, QDir(exports.path()).absolutePath());

    QString suggested;
    whenTheChooserOpens([&suggested](QFileDialog &chooser) {
        suggested = chooser.selectedFiles().value(0);
        chooser.reject();
    });
    dialogs.saveFile(nullptr, u"PDF olarak kaydet"_s, u"PDF dosyaları (*.pdf)"_s, u"Kapı Listesi - Kütüphane.pdf"_s);
    EXPECT_EQ(suggested, QDir(exports.path()).filePath(u"Kapı Listesi - Kütüphane.pdf"_s));
}

namespace {

// Answers the question box once it is open, after `look` has seen it.
void whenTheQuestionOpens(const std::function<void(QDialog &)> &look)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, look] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            look(*box);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        }
    });
    timer->start(20);
}

} // namespace

// A short question is the plain box; one taller than the screen keeps its
// last paragraph and the buttons on it. Enter answers "Hayır" in both.
TEST(QtDialogs, AQuestionTallerThanTheScreenScrollsAboveTheQuestion)
{
    korvel::ui::QtDialogs dialogs;
    bool plain = false;
    whenTheQuestionOpens([&plain](QDialog &box) { plain = qobject_cast<QMessageBox *>(&box) != nullptr; });
    EXPECT_FALSE(dialogs.question(nullptr, korvel::ui::Title(u"Öğrenci Aktar"_s), u"Öğrenciler aktarılsın mı?"_s));
    EXPECT_TRUE(plain);

    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines.append(u"%1/A: mevcut 30, öğrenci listesinde 29"_s.arg(i));
    const QString question = u"Öğrenciler yine de aktarılsın mı?"_s;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString seenQuestion;
    int boxHeight = 0;
    whenTheQuestionOpens([&](QDialog &box) {
        boxHeight = box.height();
        for (const QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() == question && label->isVisible())
                seenQuestion = label->text();
        }
        const auto *details = box.findChild<QScrollArea *>();
        ASSERT_NE(details, nullptr);
        EXPECT_TRUE(details->verticalScrollBar()->isVisible());
    });
    EXPECT_FALSE(
        dialogs.question(nullptr, korvel::ui::Title(u"Öğrenci Aktar"_s), lines.join(u'\n') + u"\n\n"_s + question));
    EXPECT_EQ(seenQuestion, question);
    EXPECT_GT(boxHeight, 0);
    EXPECT_LE(boxHeight, screen.height());
}

namespace {

QStringList buttonTexts(const QDialog &box)
{
    QStringList out;
    for (const QPushButton *button : box.findChildren<QPushButton *>()) {
        if (button->isVisible())
            out.append(button->text());
    }
    return out;
}

QString defaultButton(const QDialog &box)
{
    for (const QPushButton *button : box.findChildren<QPushButton *>()) {
        if (button->isDefault())
            return button->text();
    }
    return {};
}

} // namespace

// Every kind of box shows a text taller than the screen in the same scrolling
// box: its buttons on the screen, the safe one the default, Enter answering it.
TEST(QtDialogs, EveryBoxTallerThanTheScreenScrollsWithItsButtonsInView)
{
    using korvel::ui::Title;
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines.append(u"%1/A sınıfı, 1. sayfa: kaydedilmemiş (\"%1A_1.doc\" yok)."_s.arg(i));
    const QString list = lines.join(u'\n');
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    korvel::ui::QtDialogs dialogs;

    struct Case
    {
        const char *kind;
        std::function<int()> show;
        QStringList buttons; // a part of each caption, in order
        QString safe;
        int safeAnswer;
    };
    const QList<Case> cases{
        {"proceed", [&] { return int(dialogs.proceed(nullptr, Title(u"Yazdır"_s), list + u"\n\nYine de?"_s)); },
            {u"Devam Et"_s, u"İptal"_s}, u"İptal"_s, 0},
        {"choose",
            [&] {
                return dialogs.choose(
                    nullptr, Title(u"Seç"_s), list + u"\n\nHangisi?"_s, {u"Bir"_s, u"İki"_s, u"Vazgeç"_s});
            },
            {u"Bir"_s, u"İki"_s, u"Vazgeç"_s}, u"Vazgeç"_s, 2},
        {"message",
            [&] {
                dialogs.message(nullptr, Title(u"Bitti"_s), list);
                return 0;
            },
            {}, {}, 0},
        {"error",
            [&] {
                dialogs.error(nullptr, list);
                return 0;
            },
            {}, {}, 0},
    };
    for (const Case &c : cases) {
        int boxHeight = 0;
        QStringList shown;
        QString safe;
        bool scrolls = false;
        whenTheQuestionOpens([&](QDialog &box) {
            boxHeight = box.frameGeometry().height();
            shown = buttonTexts(box);
            safe = defaultButton(box);
            const auto *details = box.findChild<QScrollArea *>();
            scrolls = details && details->verticalScrollBar()->isVisible();
        });
        EXPECT_EQ(c.show(), c.safeAnswer) << c.kind;
        EXPECT_TRUE(scrolls) << c.kind;
        EXPECT_GT(boxHeight, 0) << c.kind;
        EXPECT_LE(boxHeight, screen.height()) << c.kind;
        if (!c.buttons.isEmpty()) {
            EXPECT_EQ(shown, c.buttons) << c.kind;
            EXPECT_EQ(safe, c.safe) << c.kind;
        } else
            EXPECT_EQ(shown.size(), 1) << c.kind;
    }
}

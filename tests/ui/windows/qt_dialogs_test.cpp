#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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
        chooser.selectFile(classList);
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

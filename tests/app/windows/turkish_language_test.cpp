/*
 * Switches the test application to Turkish and reads the result back from a file chooser and the
 * default locale.
 */
#include "app/TurkishLanguage.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// What Qt draws itself speaks Turkish, and dates and numbers read the Turkish
// way, even on a system set to English.
TEST(TurkishLanguage, FileChoosersAndLocaleAreTurkishWhateverTheSystem)
{
    // Set first, so that a machine already running in Turkish cannot make the test pass by itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(korvel::app::useTurkish(*QCoreApplication::instance()))
        << "Qt's Turkish translation (qt6-translations-l10n) is not installed";

    QFileDialog chooser(nullptr, u"PDF olarak kaydet"_s);
    // A native chooser belongs to the desktop and has no Qt buttons to find; Qt's own takes its
    // texts from the installed translation.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    auto *buttons = chooser.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), u"İptal"_s);
    // The & marks the letter that works with Alt and is part of the text.
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), u"&Kaydet"_s);

    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 21), u"d MMMM yyyy dddd"_s), u"21 Aralık 2026 Pazartesi"_s);
    EXPECT_EQ(QLocale().toString(1234567.5, 'f', 1), u"1.234.567,5"_s);
}

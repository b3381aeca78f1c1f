/*
 * Checks the window shown while another user holds the database lock: it names the holder,
 * keepWaiting tells the caller whether to go on, and ended hides it and clears a cancel.
 */
#include "QStringPrinter.h"
#include "app/LockWaitWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace lockWaitNames = korvel::app::lockWaitNames;

TEST(LockWaitWindow, SaysWhoHoldsTheLockAndItsCancelEndsTheWait)
{
    korvel::app::LockWaitWindow window;
    const QString holder = u"Şu anda \"LAB-3\" bilgisayarında ayse kullanıcısı \"E-Okul aktarımı\" işlemini yapıyor"_s;
    EXPECT_TRUE(window.keepWaiting(holder));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isModal());
    auto *text = window.findChild<QLabel *>(lockWaitNames::text);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(holder + u". KORVEL o işlemin bitmesini bekliyor"_s))
        << text->text().toStdString();

    auto *cancel = window.findChild<QPushButton *>(lockWaitNames::cancelButton);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), u"İptal"_s);
    // Pressed while the window waits.
    QTimer::singleShot(50, cancel, &QPushButton::click);
    // The timer can fire only while keepWaiting runs the event loop, so this one call has to last
    // beyond the 50 ms and report the click it received meanwhile.
    EXPECT_FALSE(window.keepWaiting(holder));
    window.ended();
    EXPECT_FALSE(window.isVisible());

    // The next wait starts afresh.
    EXPECT_TRUE(window.keepWaiting(holder));
    window.ended();
}

/*
 * Helpers for checking where widgets stand on the screen.
 */
#include "OnScreen.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace korvel::testing {

// A null widget ends only this helper, not the calling test, because ASSERT_NE returns from the
// function it stands in.
void expectInside(const QWidget *widget, const QRect &area, const char *what)
{
    ASSERT_NE(widget, nullptr) << what;
    EXPECT_TRUE(widget->isVisible()) << what;
    const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    EXPECT_TRUE(area.contains(shown)) << what << " at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                      << shown.height();
}

// Searches nested children too and returns the first exact match; an "&" in the caption counts.
QPushButton *buttonNamed(const QWidget *box, const QString &text)
{
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace korvel::testing

/*
 * Gives tests of list windows a stored distribution to show, together with short ways to press a
 * button, read a combo box and see what was printed. The base class brings the store, and the
 * constructor fills it before the test body runs.
 */
#pragma once

#include "Placements.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>

namespace korvel::testing {

// A window test with a stored distribution of three halls, the last of which
// has no `salon` row.
class ListWindowFixture : public WindowFixture
{
protected:
    ListWindowFixture()
    {
        // Salon 2 goes in before Salon 1, so insertion order and name order differ.
        tablo.hall(QStringLiteral("Salon 2"), 30, 6, QStringLiteral("A"));
        tablo.hall(QStringLiteral("Salon 1"), 30, 6, QStringLiteral("B"));
        tablo.fill(QStringLiteral("Salon 2"), QStringLiteral("10/A"), 27);
        tablo.fill(QStringLiteral("Salon 1"), QStringLiteral("9/A"), 12);
        // 13 is one past the 12 given to 9/A in the same hall.
        tablo.fill(QStringLiteral("Salon 1"), QStringLiteral("9/B"), 3, 13);
        tablo.fill(QStringLiteral("Kimya Lab."), QStringLiteral("9/B"), 5);
        // A second distribution in the same store: Salon 9 or 11/A appearing in a list of the
        // first one reveals that the two were mixed.
        Placements other{db.store(), QStringLiteral("Başka Dağıtım")};
        other.fill(QStringLiteral("Salon 9"), QStringLiteral("11/A"), 2);
    }

    void click(QWidget *window, const QString &name) { control<QAbstractButton>(window, name)->click(); }

    QStringList items(QWidget *window, const QString &list)
    {
        QStringList out;
        auto *box = control<QComboBox>(window, list);
        for (int i = 0; i < box->count(); ++i)
            out.append(box->itemText(i));
        return out;
    }

    QStringList jobTitles() const
    {
        QStringList out;
        for (const auto &job : printers.jobs())
            out.append(job.title);
        return out;
    }

    // Built from the base's db, which is constructed earlier and destroyed later than this member.
    Placements tablo{db.store()};
};

} // namespace korvel::testing

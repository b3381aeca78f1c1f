#pragma once

#include "distribution/HallSheets.h"

#include <QDate>
#include <functional>

namespace korvel::store {
class Store;
}

namespace korvel::prints {

// The hall's seating-plan sheet and out-of-date prints, as the hand changes' board shows them.
class HandChangeSheets final : public distribution::HallSheets
{
public:
    HandChangeSheets(store::Store &store, std::function<QDate()> today);

    QString buildSheet(report::Report &sheet, const QString &distribution, const QString &hall) override;
    QList<QRectF> desks(const QString &distribution, const QString &hall) override;
    QStringList seatedLevels(const QString &distribution, const QString &hall, int deskCount) override;
    QStringList outOfDateLines(const QString &distribution) override;

private:
    store::Store &m_store;
    std::function<QDate()> m_today;
};

} // namespace korvel::prints

#pragma once

#include "prints/HallInvigilators.h"

namespace korvel::store {
class Store;
}

namespace korvel::invigilation {

// The stored invigilators of a hall of a sitting's distribution, for the door
// and control lists.
class StoredHallInvigilators final : public prints::HallInvigilators
{
public:
    explicit StoredHallInvigilators(store::Store &store);
    QString namesIn(const QString &distribution, const QString &hall) override;

private:
    store::Store &m_store;
};

} // namespace korvel::invigilation

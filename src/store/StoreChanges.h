#pragma once

#include <QObject>

namespace korvel::store {

// Said by the store after each write that is kept: a statement outside a
// transaction, a transaction's commit, a database put in place of the file.
// Whatever shows counts (the home page) follows it.
class StoreChanges final : public QObject
{
    Q_OBJECT

signals:
    void changed();
};

} // namespace korvel::store

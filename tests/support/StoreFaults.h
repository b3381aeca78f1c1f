#pragma once

#include "store/Store.h"

#include <QString>

namespace korvel::testing {

// The store refuses every insert into `table` for which `condition` holds (a
// test's own SQL over `new.<column>`, or empty for every row), with
// `message` as the engine's text: a full disk part-way through a sequence.
inline void refuseInserts(store::Store &store, const QString &table, const QString &condition, const QString &message)
{
    using namespace Qt::StringLiterals;
    if (store.engine() == store::Engine::PostgreSql) {
        const QString test = condition.isEmpty() ? u"true"_s : condition;
        store.exec(u"create function refuse_%1() returns trigger language plpgsql as $$ begin if %2 then raise "
                   "exception '%3'; end if; return new; end $$"_s.arg(table, test, message));
        store.exec(
            u"create trigger refuse_%1 before insert on %1 for each row execute function refuse_%1()"_s.arg(table));
        return;
    }
    const QString when = condition.isEmpty() ? QString() : u" when "_s + condition;
    store.exec(u"create trigger refuse_%1 before insert on %1%2 begin select raise(abort, '%3'); end"_s.arg(
        table, when, message));
}

} // namespace korvel::testing

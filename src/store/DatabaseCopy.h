#pragma once

namespace korvel::store {

class Store;

// Copies every row of one KORVEL database into another that holds no rows
// (the file of this computer into a new server database, or back), table by
// table in insertion order, in one transaction: whole or not at all. Both
// must have the same schema version; a target with rows is refused untouched.
void copyDatabase(Store &from, Store &to);

} // namespace korvel::store

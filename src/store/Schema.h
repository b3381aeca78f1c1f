#pragma once

namespace korvel::store {

class Store;

// Creates the eight tables (and the indexes the queries use) when missing.
void createSchema(Store &store);

} // namespace korvel::store

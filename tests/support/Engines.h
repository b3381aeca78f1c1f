/*
 * Gives each parameterised test a new TempStore on the engine it is run for, and supplies the
 * engine list and names used to instantiate the suites.
 */
#pragma once

#include "TempStore.h"
#include "TestServer.h"

#include <gtest/gtest.h>
#include <optional>

namespace korvel::testing {

// A test run on each engine: the file on this computer and the test server.
class EngineTest : public ::testing::TestWithParam<store::Engine>
{
protected:
    void SetUp() override
    {
        // Skipping returns before the store is made, and GoogleTest then leaves out the test body,
        // so db() is not called on an empty m_db.
        if (GetParam() == store::Engine::PostgreSql && !testServer())
            GTEST_SKIP() << "PostgreSQL test server not started: run the test through ctest";
        m_db.emplace(GetParam());
    }

    TempStore &db() { return *m_db; }
    bool onServer() const { return GetParam() == store::Engine::PostgreSql; }

private:
    // Empty until SetUp.
    std::optional<TempStore> m_db;
};

inline std::string engineName(const ::testing::TestParamInfo<store::Engine> &info)
{
    return info.param == store::Engine::PostgreSql ? "PostgreSQL" : "SQLite";
}

inline const auto bothEngines = ::testing::Values(store::Engine::Sqlite, store::Engine::PostgreSql);

} // namespace korvel::testing

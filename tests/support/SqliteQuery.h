#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace DollTest {

// Rows of a read-only query, each column as text; empty when the file or table is missing.
std::vector<std::vector<std::string>> QuerySqlite(const std::filesystem::path& file, const std::string& sql);

}  // namespace DollTest

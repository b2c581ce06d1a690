#pragma once
// Whole files read and written as bytes, exactly as they stand: no line-end or code-page changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The whole file; empty when it cannot be read.
std::string ReadAll(const std::string& path);
std::vector<uint8_t> ReadBytes(const std::string& path);

// Replaces the file with these bytes.
void WriteAll(const std::string& path, std::string_view bytes);
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace test_support

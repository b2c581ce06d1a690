#pragma once
// CRC-32 (the reflected 0xEDB88320 polynomial of zip and PNG), for marking our own blocks.
#include <cstdint>
#include <span>

namespace base {

uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace base

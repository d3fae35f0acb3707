#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// A record's bytes as they would go to disk before scrambling.
template <typename Record>
std::vector<std::uint8_t> RecordBytesOf(const Record& record)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::vector<std::uint8_t> bytes(sizeof(Record));
    std::memcpy(bytes.data(), &record, sizeof(Record));
    return bytes;
}

// Fills a record with one byte value, so that untouched bytes stand out.
template <typename Record>
void FillRecord(Record& record, std::uint8_t value)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memset(&record, value, sizeof(Record));
}

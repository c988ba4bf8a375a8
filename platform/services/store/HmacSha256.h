#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace svc::store {

// SHA-256 and HMAC-SHA-256 (FIPS 180-4, RFC 2104): the local store signs its receipts with them.
std::array<uint8_t, 32> Sha256(std::string_view data);
std::array<uint8_t, 32> HmacSha256(std::string_view key, std::string_view message);
std::string ToHex(const std::array<uint8_t, 32>& digest);

// Compares two texts in time that depends only on their lengths.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace svc::store

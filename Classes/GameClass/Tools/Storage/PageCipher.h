/// The cipher of the save's pages: XXTEA under a key made from the pass phrase.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

constexpr int kSavePageSize = 1024;
/// A build setting. Saves written under one phrase cannot be read under another.
extern const char* const kSaveDbPassPhrase;

using CipherKey = std::array<std::uint32_t, 4>;
using SavePage = std::array<std::uint8_t, kSavePageSize>;

/// The phrase's first sixteen bytes, filled up if it is shorter. An empty phrase gives no key.
std::optional<CipherKey> DeriveKey(std::string_view phrase);

/// Enciphers `n` words in place, or deciphers `-n`. Returns 1, changing nothing, for fewer than two; else 0.
int xxtea(std::uint32_t* words, int n, const CipherKey& key);

void encipherPage(SavePage& page, const CipherKey& key);
void decipherPage(SavePage& page, const CipherKey& key);

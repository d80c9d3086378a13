#pragma once
// Integers as the game's files store them: little-endian, on any host. The
// bytes are combined by shifts, which compilers turn into one load or store.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace gamedata {

namespace detail {

template <typename T, std::size_t... I>
T ReadLE(const std::uint8_t* p, std::index_sequence<I...>) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(((std::uint64_t{p[I]} << (8 * I)) | ...)));
}

template <typename T, std::size_t... I>
void WriteLE(std::uint8_t* p, T value, std::index_sequence<I...>) {
  const auto v = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
  ((p[I] = static_cast<std::uint8_t>(v >> (8 * I))), ...);
}

}  // namespace detail

// The sizeof(T) bytes at p as a T.
template <typename T>
T ReadLE(const std::uint8_t* p) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
  return detail::ReadLE<T>(p, std::make_index_sequence<sizeof(T)>{});
}

// value as sizeof(T) bytes at p.
template <typename T>
void WriteLE(std::uint8_t* p, T value) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
  detail::WriteLE(p, value, std::make_index_sequence<sizeof(T)>{});
}

}  // namespace gamedata

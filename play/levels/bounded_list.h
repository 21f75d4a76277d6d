#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace lexipond {

// A list of at most kCapacity items that can be part of a constant.
template <class T, std::size_t kCapacity>
class BoundedList {
public:
    constexpr void Append(const T& item) {
        if (count == kCapacity) {
            throw std::length_error("the list is full");
        }
        items[count++] = item;
    }

    // NOLINTBEGIN(readability-identifier-naming): the names by which the language knows a range.
    constexpr std::size_t size() const { return count; }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    // NOLINTEND(readability-identifier-naming)

    constexpr const T& operator[](std::size_t index) const { return items[index]; }

private:
    std::array<T, kCapacity> items{};
    std::size_t count = 0;
};

}  // namespace lexipond

#pragma once
// A value or why there is none: what the readers, the stores and the command-line runners
// return in place of throwing. Shaped as std::expected (which this C++20 build lacks), so
// a caller reads `if (!result) { ... result.error() ... }` and then `*result`.

#include <type_traits>
#include <utility>
#include <variant>

namespace duzor {

/// The "why not" of an Expected, as std::unexpected: `return Unexpected(fault);`.
template <typename E>
struct Unexpected {
    explicit Unexpected(E why) : error(std::move(why)) {}
    E error;
};

template <typename T, typename E>
class [[nodiscard]] Expected {
  public:
    // Implicit on purpose: `return value;` and `return Unexpected(why);` both read well.
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    requires std::is_constructible_v<E, F> Expected(Unexpected<F> why)
        : state_(std::in_place_index<1>, std::move(why.error)) {}

    bool hasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    /// The value; only when hasValue().
    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }

    /// Why there is no value; only when !hasValue().
    const E& error() const& { return std::get<1>(state_); }
    E&& error() && { return std::get<1>(std::move(state_)); }

  private:
    std::variant<T, E> state_;
};

/// Done, or why not.
template <typename E>
class [[nodiscard]] Expected<void, E> {
  public:
    Expected() = default;
    template <typename F>
    requires std::is_constructible_v<E, F> Expected(Unexpected<F> why)
        : why_(std::move(why.error)), failed_(true) {}

    bool hasValue() const { return !failed_; }
    explicit operator bool() const { return hasValue(); }

    /// Why it was not done; only when !hasValue().
    const E& error() const& { return why_; }
    E&& error() && { return std::move(why_); }

  private:
    E why_{};
    bool failed_ = false;
};

}  // namespace duzor

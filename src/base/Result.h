#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lumenfold {

/// Why an operation on outside input or on the system failed, in words fit for a log line.
struct Failure {
    std::string reason;
};

/// A value, or the `Failure` that stands in its place.
template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(const T& value) : mValue(value) {}
    Result(T&& value) : mValue(std::move(value)) {}
    Result(Failure failure) : mFailure(std::move(failure)) {}

    explicit operator bool() const { return mValue.has_value(); }

    T& operator*() & { return mValue.value(); }
    const T& operator*() const& { return mValue.value(); }
    T operator*() && { return std::move(mValue).value(); }
    T* operator->() { return &mValue.value(); }
    const T* operator->() const { return &mValue.value(); }

    const Failure& failure() const { return mFailure; }
    const std::string& reason() const { return mFailure.reason; }

private:
    std::optional<T> mValue;
    Failure mFailure;
};

/// Success (`return {};`) or a `Failure`.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : mFailed(true), mFailure(std::move(failure)) {}

    explicit operator bool() const { return !mFailed; }

    const Failure& failure() const { return mFailure; }
    const std::string& reason() const { return mFailure.reason; }

private:
    bool mFailed = false;
    Failure mFailure;
};

}  // namespace lumenfold

#pragma once

#include "Error.h"

#include <QtGlobal>

#include <optional>
#include <utility>

// A value or the error that prevented it.
template <typename T> class Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Error error)
        : m_error(std::move(error))
    {
    }
    static Result failure(Error error) { return Result(std::move(error)); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only for a result that holds a value; the others hold none to read.
    const T &value() const
    {
        Q_ASSERT_X(ok(), "Result::value", "the result failed");
        return *m_value;
    }
    T &value()
    {
        Q_ASSERT_X(ok(), "Result::value", "the result failed");
        return *m_value;
    }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    // Only for a failed result.
    const Error &error() const
    {
        Q_ASSERT_X(!ok(), "Result::error", "the result succeeded");
        return *m_error;
    }

private:
    std::optional<T> m_value;
    std::optional<Error> m_error;
};

// Success, or the error that prevented it.
using Status = std::optional<Error>;

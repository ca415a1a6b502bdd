#pragma once

#include "Result.h"

#include <QByteArray>
#include <QTest>

namespace TestUtil {

// What a failed result says, for a test's failure message; empty for a result that succeeded. QVERIFY2
// evaluates its message whether the check holds or not, so the message must be safe to make on success.
template <typename T> QByteArray failureText(const Result<T> &result)
{
    return result.ok() ? QByteArray() : result.error().text().toLocal8Bit();
}

} // namespace TestUtil

// Fails the test with the error's own text when `result` failed.
#define TARVELO_VERIFY_OK(result) QVERIFY2((result).ok(), TestUtil::failureText(result).constData())

// libFuzzer entry: any property of the settings-file code that fails is a finding.
//   fuzz/run-fuzzer.sh [seconds]

#include "IniFileProperties.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto failed = IniFileProperties::check(input)) {
        std::fprintf(stderr, "property failed: %s\n", qUtf8Printable(*failed));
        std::abort();
    }
    return 0;
}

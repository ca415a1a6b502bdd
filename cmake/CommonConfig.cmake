# Settings every target of the project shares.
add_library(tarvelo_common INTERFACE)
target_compile_features(tarvelo_common INTERFACE cxx_std_20)
target_compile_definitions(tarvelo_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_USE_QSTRINGBUILDER
)
if(MSVC)
    target_compile_options(tarvelo_common INTERFACE /W4 /utf-8)
else()
    target_compile_options(tarvelo_common INTERFACE -Wall -Wextra)
endif()

# A second build for CI: AddressSanitizer and UndefinedBehaviorSanitizer over our code and its tests.
option(TARVELO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARVELO_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "TARVELO_SANITIZE needs GCC or Clang")
    endif()
    target_compile_options(tarvelo_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(tarvelo_common INTERFACE -fsanitize=address,undefined)
    # Assertions stay on in this build whatever its type: a broken precondition should stop here, not
    # read whatever memory holds. These options follow the build type's -DNDEBUG and Qt's QT_NO_DEBUG.
    target_compile_options(tarvelo_common INTERFACE -UNDEBUG -UQT_NO_DEBUG)
endif()

# The fuzzer's own build (fuzz/run-fuzzer.sh): every library it links carries the coverage instrumentation
# libFuzzer steers by, and the sanitizers that turn a silent fault into a finding.
option(TARVELO_FUZZ "Build the settings-file fuzzer and instrument the libraries it links (needs clang)" OFF)
if(TARVELO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TARVELO_FUZZ needs clang (Debian: clang, libclang-rt-dev)")
    endif()
    target_compile_options(tarvelo_common INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(tarvelo_common INTERFACE -fsanitize=address,undefined)
endif()

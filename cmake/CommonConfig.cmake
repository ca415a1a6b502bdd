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

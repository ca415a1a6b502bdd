# The program's texts are written in Russian; translations/ holds what lupdate extracts from them.
# tarvelo_en.ts has every text in English; tarvelo_ru.ts only the Russian plural forms, which the source
# texts cannot carry. `cmake --build build --target tarvelo_lupdate` brings both up to date with the sources.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(TARVELO_TS_FILES
    ${PROJECT_SOURCE_DIR}/translations/tarvelo_en.ts
    ${PROJECT_SOURCE_DIR}/translations/tarvelo_ru.ts)
set(TARVELO_LUPDATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/UpdateTranslations.cmake)

add_custom_target(tarvelo_lupdate
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DTS_DIR=${PROJECT_SOURCE_DIR}/translations -P ${TARVELO_LUPDATE_SCRIPT}
    COMMENT "Updating translations/*.ts from the sources"
    VERBATIM)

# Builds the .qm files into `target`'s resources under :/i18n.
function(tarvelo_add_translations target)
    set(qm_files)
    foreach(ts IN LISTS TARVELO_TS_FILES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${ts} Qt6::lrelease
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()

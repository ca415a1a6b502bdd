# Runs lupdate over every source folder into the .ts files of TS_DIR.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DTS_DIR=<folder> [-DCHECK=ON] -P UpdateTranslations.cmake
# With CHECK, copies the committed files into TS_DIR first, and fails when an entry is left untranslated or
# its text is gone from the sources.
set(folders base profile crash automation inspector tracking feed ping app)
if(CHECK)
    # Made anew: file(COPY) leaves a copy alone that has the same time stamp.
    file(REMOVE_RECURSE ${TS_DIR})
    file(COPY ${SOURCE_DIR}/translations/tarvelo_en.ts ${SOURCE_DIR}/translations/tarvelo_ru.ts DESTINATION ${TS_DIR})
endif()

set(common -silent -locations none -extensions cpp,h -source-language ru_RU)

execute_process(
    COMMAND ${LUPDATE} ${common} -target-language en ${folders} -ts ${TS_DIR}/tarvelo_en.ts
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lupdate failed on tarvelo_en.ts")
endif()
execute_process(
    COMMAND ${LUPDATE} ${common} -pluralonly -target-language ru_RU ${folders} -ts ${TS_DIR}/tarvelo_ru.ts
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lupdate failed on tarvelo_ru.ts")
endif()

if(CHECK)
    set(problems "")
    foreach(name tarvelo_en tarvelo_ru)
        file(STRINGS ${TS_DIR}/${name}.ts lines REGEX "type=\"(unfinished|vanished|obsolete)\"")
        foreach(line IN LISTS lines)
            string(APPEND problems "${name}.ts: ${line}\n")
        endforeach()
    endforeach()
    if(problems)
        message(FATAL_ERROR "Texts without a translation, or translations of texts that are gone "
            "(translate them and run the tarvelo_lupdate target):\n${problems}")
    endif()
endif()

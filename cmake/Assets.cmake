# Everything the game reads at run time, embedded under qrc:/.
add_library(Assets OBJECT)
target_link_libraries(Assets PRIVATE Qt6::Core)
set(assets ${PROJECT_SOURCE_DIR}/assets)

file(GLOB_RECURSE own_files CONFIGURE_DEPENDS ${assets}/art/* ${assets}/levels/* ${assets}/sounds/*)
qt_add_resources(Assets own PREFIX / BASE ${assets} FILES ${own_files})

foreach(font Manrope-Medium Manrope-SemiBold Manrope-Bold Manrope-ExtraBold MaterialIcons-Regular)
    find_file(FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/manrope truetype/material-design-icons-iconfont TTF)
    set_source_files_properties(${FONT_${font}} PROPERTIES QT_RESOURCE_ALIAS ${font}.ttf)
    list(APPEND fonts ${FONT_${font}})
endforeach()
qt_add_resources(Assets fonts PREFIX /fonts OPTIONS --no-compress FILES ${fonts})

find_path(FLAGS_FOLDER de.png REQUIRED PATHS /usr/share /usr/local/share PATH_SUFFIXES iso-flags-png-320x240)
file(GLOB flags ${FLAGS_FOLDER}/[a-z][a-z].png)
qt_add_resources(Assets flags PREFIX /flags BASE ${FLAGS_FOLDER} OPTIONS --no-compress FILES ${flags})

# The tables in translations/<locale>/ are compiled into one <locale>.qm.
find_program(LRELEASE lrelease REQUIRED HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
file(GLOB locales CONFIGURE_DEPENDS RELATIVE ${assets}/translations ${assets}/translations/*)
foreach(locale IN LISTS locales)
    file(GLOB tables CONFIGURE_DEPENDS ${assets}/translations/${locale}/*.ts)
    set(compiled ${PROJECT_BINARY_DIR}/${locale}.qm)
    add_custom_command(OUTPUT ${compiled} DEPENDS ${tables}
                       COMMAND ${LRELEASE} -silent -idbased ${tables} -qm ${compiled})
    list(APPEND translations ${compiled})
endforeach()
qt_add_resources(Assets translations PREFIX /translations BASE ${PROJECT_BINARY_DIR} FILES ${translations})

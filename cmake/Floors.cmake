set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# A floor needs only the headers of those below it, so all floors compile side by side.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(Precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(Precompiled PRIVATE Qt6::Quick)
target_precompile_headers(Precompiled PRIVATE
    <QColor> <QDateTime> <QJsonArray> <QJsonObject> <QMetaEnum> <QPointer> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QQuickWindow> <QTimeZone> <algorithm> <functional> <map> <memory> <optional> <ranges>
    <vector>)

# add_floor(<Name> <libraries it stands on>...)
#
# Makes the folder src/<name> a static library <Name> and the QML module Pelloquin.<Name>.
function(add_floor name)
    string(TOLOWER ${name} folder)
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${root}/*.h)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS ${root}/*.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    qt_add_library(${name} STATIC ${headers} ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set_property(TARGET ${name} APPEND PROPERTY AUTOMOC_MACRO_NAMES SCENE_ENUM)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM Precompiled)

    # Qt's generated type registration includes each header by its bare name.
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH directory)
        target_include_directories(${name} PRIVATE ${directory})
    endforeach()

    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME alias)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${name} URI Pelloquin.${name} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${views}
                      NO_PLUGIN NO_LINT)

    # Each QML file becomes a source that holds only its bytecode, and they compile far quicker as one.
    get_target_property(bytecode ${name} SOURCES)
    list(FILTER bytecode INCLUDE REGEX "_qml\\.cpp$")
    set_source_files_properties(${bytecode} PROPERTIES UNITY_GROUP bytecode SKIP_UNITY_BUILD_INCLUSION OFF)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    set_property(GLOBAL APPEND PROPERTY FLOORS ${name})
endfunction()

# link_game(<executable>)
#
# Links every floor whole, since QML types and puzzle kinds register themselves and nothing refers to them.
function(link_game target)
    get_property(floors GLOBAL PROPERTY FLOORS)
    target_link_libraries(${target} PRIVATE ${floors} Assets)
    target_precompile_headers(${target} REUSE_FROM Precompiled)
    list(JOIN floors "," whole)
    set_target_properties(${target} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${whole}")
endfunction()

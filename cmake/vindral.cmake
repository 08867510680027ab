# The few kinds of target that the project is made of. They share these arguments:
#
#   LINK a b          libraries that the target's headers need too
#   PRIVATE_LINK a b  libraries that only its sources need
#   SOURCES x.cpp     instead of all sources in the calling folder and below
#   EXCLUDE ui x.cpp  subfolders or files to leave out
#   MOC               the target has Q_OBJECT classes

include(GoogleTest)

macro(_vindral_parse flags values)
    cmake_parse_arguments(arg "MOC;${flags}" "${values}" "LINK;PRIVATE_LINK;SOURCES;EXCLUDE" ${ARGN})
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    endif()
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(FILTER arg_SOURCES EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
endmacro()

macro(_vindral_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_MOC} LINKER_LANGUAGE CXX)
endmacro()

function(_vindral_export_only_c target)
    target_link_options(${target} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
endfunction()

# A static library, or with SHARED one whose C++ interface and state exist once in a process.
function(vindral_library name)
    _vindral_parse("SHARED" "" ${ARGN})
    if(arg_SHARED)
        add_library(${name} SHARED ${arg_SOURCES})
        set_target_properties(${name} PROPERTIES OUTPUT_NAME vindral_${name} CXX_VISIBILITY_PRESET default)
        install(TARGETS ${name} DESTINATION ${VINDRAL_INSTALL_ROOT}/lib)
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    _vindral_configure(${name})
    set_property(GLOBAL APPEND PROPERTY VINDRAL_LIBRARIES ${name})
endfunction()

# lib<name>.so with extern "C" exports. Tests of its insides link <name>_objects instead.
function(vindral_deliverable name)
    _vindral_parse("" "" ${ARGN})
    add_library(${name}_objects OBJECT ${arg_SOURCES})
    _vindral_configure(${name}_objects)
    add_library(${name} SHARED)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${name}_objects)
    _vindral_export_only_c(${name})
    install(TARGETS ${name} DESTINATION ${VINDRAL_INSTALL_ROOT}/lib)
    set_property(GLOBAL APPEND PROPERTY VINDRAL_LIBRARIES ${name})
endfunction()

# A library that is only ever loaded at run time. Its thread-local storage would come from malloc,
# and the leak checker of GCC 12 guesses the bounds of such a block: when the block starts 16 bytes
# into a page it reads the allocator's own header for them and crashes scanning a wild range. So the
# build refuses a module with thread-local storage.
function(vindral_loadable_module name)
    add_library(${name} MODULE ${ARGN})
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/refuse-thread-local ${CMAKE_READELF} $<TARGET_FILE:${name}>
        VERBATIM)
endfunction()

# Under ASan a program loads at start the system libraries with thread-local storage that a plug-in
# would otherwise bring at run time (libavformat's, for the MPEG-4 export), for the reason above.
function(_vindral_load_thread_local_libraries_at_start target)
    if(VINDRAL_SANITIZE MATCHES "address")
        target_link_libraries(${target} PRIVATE PkgConfig::avformat)
        target_link_options(${target} PRIVATE LINKER:--no-as-needed)
    endif()
endfunction()

# bin/<FOLDER>/<name>.so, loaded at run time. The target `plugins` builds them all.
add_custom_target(plugins)
function(vindral_plugin name)
    _vindral_parse("" "FOLDER" ${ARGN})
    vindral_loadable_module(${name} ${arg_SOURCES})
    _vindral_configure(${name})
    _vindral_export_only_c(${name})
    set_target_properties(${name} PROPERTIES
        PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_FOLDER})
    install(TARGETS ${name} DESTINATION ${VINDRAL_INSTALL_ROOT}/bin/${arg_FOLDER})
    add_dependencies(plugins ${name})
endfunction()

# bin/<name>.
function(vindral_program name)
    _vindral_parse("" "" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _vindral_configure(${name})
    _vindral_load_thread_local_libraries_at_start(${name})
endfunction()

# How long CTest lets one test run. A test's waits end it much sooner when what it waits on is stuck;
# this bounds one that keeps moving, slowly, and the sanitizers slow every test: a capture test that
# takes five seconds in a release build takes over two minutes under TSan.
if(VINDRAL_SANITIZE MATCHES "thread")
    set(VINDRAL_TEST_TIMEOUT 1200)
elseif(VINDRAL_SANITIZE)
    set(VINDRAL_TEST_TIMEOUT 600)
else()
    set(VINDRAL_TEST_TIMEOUT 300)
endif()

# tests/<name>, a GoogleTest program; CTest runs each of its tests in a process of its own.
# With QT it has an offscreen QApplication. THREADED adds it to what ThreadSanitizer runs.
# With SERIAL no other test runs beside its tests.
add_custom_target(threaded_tests)
function(vindral_test name)
    _vindral_parse("QT;THREADED;SERIAL" "" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _vindral_configure(${name})
    target_link_libraries(${name} PRIVATE $<IF:$<BOOL:${arg_QT}>,test_main_qt,test_main>)
    _vindral_load_thread_local_libraries_at_start(${name})
    target_compile_options(${name} PRIVATE -O1)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    set(label plain)
    if(arg_THREADED)
        set(label threaded)
        add_dependencies(threaded_tests ${name})
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT ${VINDRAL_TEST_TIMEOUT} LABELS ${label}
                         RUN_SERIAL ${arg_SERIAL})
endfunction()

# Embeds the calling folder's ja.ts in the target, where InstallTranslations() finds it.
function(vindral_translation target)
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/${target}_ja.qm)
    add_custom_command(OUTPUT ${compiled} DEPENDS ja.ts
        COMMAND Qt6::lrelease -silent ${CMAKE_CURRENT_SOURCE_DIR}/ja.ts -qm ${compiled})
    qt_add_resources(${target} ${target}_translation
        PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${compiled})
endfunction()

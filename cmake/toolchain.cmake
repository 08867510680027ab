# How everything is compiled and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The installed tree repeats bin/ and lib/ in a folder of its own.
set(VINDRAL_INSTALL_ROOT lib/vindral)
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/../lib" "$ORIGIN/../../lib")

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # -O2 alone vectorises only loops of a known length.
    add_compile_options(-fvect-cost-model=dynamic)
    # g++ 12 reports these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # Exports have C linkage for the sake of plain names; their callers are C++.
    add_compile_options(-Wno-return-type-c-linkage)
endif()

set(VINDRAL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them")
if(VINDRAL_SANITIZE)
    add_compile_options(-fsanitize=${VINDRAL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(VINDRAL_SANITIZED _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VINDRAL_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# A shared library names everything it needs, so that a missing piece fails the build and not a run.
if(NOT VINDRAL_SANITIZE)
    add_link_options(-Wl,--no-undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

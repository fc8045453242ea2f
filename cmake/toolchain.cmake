set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Records are written with designated initialisers that leave out the fields whose defaults will do.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Fused multiply-adds would make the game differ from one processor to the next.
add_compile_options(-ffp-contract=off -fno-math-errno)

option(HALVEX_SANITIZE "Check addresses and undefined behaviour at run time" OFF)
if(HALVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizers miss an index that stays within a vector's spare room, and an empty optional that is read.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # And what the comments promise, such as "main thread only": see engine/core/contract.h.
    add_compile_definitions(HALVEX_CHECK_CONTRACTS)
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
endif()

option(HALVEX_FUZZ "Build the coverage-guided fuzzers of the readers; needs clang" OFF)
if(HALVEX_FUZZ)
    # Clang 14 cannot compile coroutines with the undefined-behaviour sanitizer; the sanitize preset reads every kept
    # input with it.
    add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

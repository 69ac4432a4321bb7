# The language level, warnings and sanitizers that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields out on purpose, all over the views.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)

option(GRIMBLETON_SANITIZE "Build the game and its tests with AddressSanitizer and UBSan" OFF)

if(GRIMBLETON_SANITIZE)
  add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
endif()

# Applies the sanitizers to the calling folder's targets, when they are switched on.
macro(grimbleton_sanitize_folder)
  if(GRIMBLETON_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    link_libraries(sanitizer_options)
  endif()
endmacro()

# Compiler settings that every target of the game shares.
add_library(ringfall_options INTERFACE)
target_compile_options(ringfall_options INTERFACE
  -Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# When optimising, GCC 12 sees an overlap that is not there in `"text" + std::string(...)`.
target_compile_options(ringfall_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)
if(RINGFALL_WERROR)
  target_compile_options(ringfall_options INTERFACE -Werror)
endif()
if(RINGFALL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Instrumented code makes GCC see uninitialised values that are not there.
  target_compile_options(ringfall_options INTERFACE ${sanitizers} -Wno-maybe-uninitialized)
  target_link_options(ringfall_options INTERFACE ${sanitizers})
endif()

# Sets `out` to every .cpp file below the given folders.
function(ringfall_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles what nearly every file of a target includes, and any further headers given. A
# compiler cache does better without.
function(ringfall_precompile target)
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <coroutine> <functional> <memory> <optional> <span> <string>
      <vector> <fmt/core.h> ${ARGN})
  endif()
endfunction()

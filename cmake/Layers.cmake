# Makes `#include "<folder>/..."` work for `target` and its users. Each folder is reached through a link
# in a directory of its own, so a layer cannot include what it does not link.
function(expose_folder target path)
  get_filename_component(folder ${path} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${path} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_layer(<target> FOLDER <path> [ONLY <regex> | EXCEPT <regex>])
# Layers are object libraries: component types register themselves, and an archive would drop them.
function(add_layer target)
  cmake_parse_arguments(ARG "" "FOLDER;ONLY;EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
  if(ARG_ONLY)
    list(FILTER sources INCLUDE REGEX ${ARG_ONLY})
  elseif(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  add_library(${target} OBJECT ${sources})
  expose_folder(${target} ${ARG_FOLDER})
  precompile_libraries(${target})
endfunction()

function(precompile_libraries target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Every layer of the game, for the programs that run it.
set(GAME_LAYERS app game backends platform)
if(NOT HOLLOWMERE_HEADLESS)
  list(APPEND GAME_LAYERS desktop)
endif()

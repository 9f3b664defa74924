# dict_folder_library(<folder> [PUBLIC lib...] [PRIVATE lib...])
# One static library per top folder, named after it, built from every source
# under the folder (re-globbed at build time, so a new file needs no CMake
# edit). Includes are written from the source root ("lookup/EIdb.h"), but a
# library's include path holds only its own folder and its dependencies'
# (each library exports a directory with one link to its folder), so an
# include pointing up, or past platform/, does not compile. A folder without
# sources yet is an INTERFACE library carrying its dependencies.
function(dict_folder_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  set(include_root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${include_root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${include_root}/${name}" SYMBOLIC)
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # Designs are designated initializers that give only what differs from
    # the defaults; the warning would ask for every member.
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  else()
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE "${include_root}")
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
  endif()
endfunction()

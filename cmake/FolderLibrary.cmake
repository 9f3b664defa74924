# dict_folder_library(<folder> [PUBLIC lib...] [PRIVATE lib...])
# One static library per top folder, named after it, built from every source
# under the folder (re-globbed at build time, so a new file needs no CMake
# edit). Includes are written from the source root ("lookup/EIdb.h"), but a
# library's include path holds only its own folder and its dependencies'
# (each library exports a directory with links to its folder's entries), so
# an include pointing up, or past platform/, does not compile. A folder's
# internal/ is left out of what it exports: only the library's own sources
# see it. A folder without sources yet is an INTERFACE library carrying its
# dependencies.
function(dict_folder_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.ui" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")

  # exported/<name>/<name>/ holds a link per entry of the folder but internal/.
  set(exported "${CMAKE_BINARY_DIR}/exported/${name}")
  file(MAKE_DIRECTORY "${exported}/${name}")
  file(GLOB stale LIST_DIRECTORIES true "${exported}/${name}/*")
  foreach(link IN LISTS stale)
    file(REMOVE "${link}") # the links only, never what they point to
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(REMOVE_ITEM entries internal)
  foreach(entry IN LISTS entries)
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${entry}" "${exported}/${name}/${entry}" SYMBOLIC)
  endforeach()
  set(internal "")
  if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/internal")
    set(internal "${CMAKE_BINARY_DIR}/internal/${name}")
    file(MAKE_DIRECTORY "${internal}/${name}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/internal" "${internal}/${name}/internal" SYMBOLIC)
  endif()

  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${exported}")
    if(internal)
      target_include_directories(${name} PRIVATE "${internal}")
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # Designs are designated initializers that give only what differs from
    # the defaults; the warning would ask for every member.
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    dict_precompiled(qt ${name})
  else()
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE "${exported}")
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
  endif()
endfunction()

# dict_source_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
# Lets a program or test library outside the top folders include
# "<folder>/..." (a path from the source root, such as tools/importer) and
# nothing else of the tree: the rest comes from the libraries it links.
function(dict_source_folder target scope)
  set(root "${CMAKE_BINARY_DIR}/exported/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
endfunction()

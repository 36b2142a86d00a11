# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the build's targets where the layer check (scripts/check-layers.py)
# reads them: which source files each target compiles, which targets it links
# and which of those it passes on to whatever links it. With them the check
# refuses a file that includes a header of a library its target does not
# link, which a check by folder alone cannot see. Included at the end of the
# top CMakeLists.txt, once every target exists.
#
# One fact a line, "<target> <what> <value>":
#   type     STATIC_LIBRARY, EXECUTABLE and so on
#   folder   the top folder whose CMakeLists.txt makes the target ("." for
#            the top one)
#   source   a source file it compiles, relative to the top of the tree
#   links    a target of the project it links (private or public)
#   passes   a target of the project that whatever links it links too
#   include  an include folder inside the tree it compiles with ("." for the
#            top of the tree)
# Imported libraries (SDL, GL, OpenAL) and files outside the tree are left
# out: only the project's own layers are checked.

function(vantrel_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    vantrel_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The path relative to the top of the tree, or "" when it lies outside it or
# in the build tree.
function(vantrel_tree_path path base out)
  set(relative "")
  if(NOT path MATCHES "\\$<")
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${base} NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE in_tree)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} NORMALIZE in_build)
    if(in_tree AND NOT in_build)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      if(relative STREQUAL "")
        set(relative .)
      endif()
    endif()
  endif()
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

# Appends "<target> <what> <path>" to the variable named by out for each
# path of the target's property that lies in the tree.
function(vantrel_tree_facts target property what out)
  get_target_property(directory ${target} SOURCE_DIR)
  get_target_property(paths ${target} ${property})
  if(NOT paths)
    set(paths "")
  endif()
  set(facts "${${out}}")
  foreach(path IN LISTS paths)
    vantrel_tree_path(${path} ${directory} relative)
    if(relative)
      string(APPEND facts "${target} ${what} ${relative}\n")
    endif()
  endforeach()
  set(${out} "${facts}" PARENT_SCOPE)
endfunction()

function(vantrel_write_layer_targets file)
  vantrel_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(directory ${target} SOURCE_DIR)
    vantrel_tree_path(${directory} ${PROJECT_SOURCE_DIR} folder)
    string(REGEX REPLACE "/.*" "" folder "${folder}")
    string(APPEND lines "${target} type ${type}\n${target} folder ${folder}\n")

    vantrel_tree_facts(${target} SOURCES source lines)

    foreach(kind links passes)
      set(property LINK_LIBRARIES)
      if(kind STREQUAL "passes")
        set(property INTERFACE_LINK_LIBRARIES)
      endif()
      get_target_property(linked ${target} ${property})
      foreach(library IN LISTS linked)
        # Only the project's targets. Among what a static library passes on,
        # its private links show as $<LINK_ONLY:...>: they are linked, but
        # give their headers to no one, so they are left out.
        if(TARGET ${library} AND library IN_LIST targets)
          string(APPEND lines "${target} ${kind} ${library}\n")
        endif()
      endforeach()
    endforeach()

    vantrel_tree_facts(${target} INCLUDE_DIRECTORIES include lines)
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack after it has staged the install tree and before it makes the
# package: Debian keeps the programs of games in /usr/games. The program
# finds its data relative to itself, which from there is still the same
# ../share/vantrel.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_VANTREL_DATA_FROM_GAMES STREQUAL CPACK_VANTREL_DATA_FROM_PROGRAM)
  message(FATAL_ERROR "From games/ the data would be at ${CPACK_VANTREL_DATA_FROM_GAMES}, "
                      "but the program looks in ${CPACK_VANTREL_DATA_FROM_PROGRAM}")
endif()
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${root}/games)
file(CHMOD ${root}/games DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
file(RENAME ${root}/${CPACK_VANTREL_BINDIR}/vantrel ${root}/games/vantrel)
file(REMOVE_RECURSE ${root}/${CPACK_VANTREL_BINDIR})

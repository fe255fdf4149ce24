# Where `cmake --install` (and `make install PREFIX=...`) puts the game, below
# the install prefix. The plain layout is bin/ and share/peta-relay/; the
# Debian package asks for games/ and share/games/peta-relay/ instead. The
# program finds its files relative to itself first, so an install that is
# moved or unpacked elsewhere keeps working.
set(PETA_INSTALL_BINDIR bin CACHE STRING "Program folder below the install prefix")
set(PETA_INSTALL_DATADIR share/peta-relay CACHE STRING "Game files folder below the install prefix")
set(PETA_INSTALL_SHAREDIR share)
# Off for packages: a packaged program has no source tree to fall back on.
option(PETA_SEARCH_BUILD_TREE "The program also looks for its files in the source tree it was built from" ON)
file(RELATIVE_PATH PETA_DATA_FROM_BIN /prefix/${PETA_INSTALL_BINDIR} /prefix/${PETA_INSTALL_DATADIR})

# The font's licence goes with the other licence texts under share/doc.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources/ DESTINATION ${PETA_INSTALL_DATADIR}
  PATTERN "LICENSE-M+.txt" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${PETA_APP_ID}.desktop
  DESTINATION ${PETA_INSTALL_SHAREDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${PETA_APP_ID}.metainfo.xml
  DESTINATION ${PETA_INSTALL_SHAREDIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/peta-relay.6 DESTINATION ${PETA_INSTALL_SHAREDIR}/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/COPYRIGHT ${CMAKE_SOURCE_DIR}/Resources/fonts/LICENSE-M+.txt
  DESTINATION ${PETA_INSTALL_SHAREDIR}/doc/peta-relay)

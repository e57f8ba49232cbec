install(TARGETS unfasten)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/unfasten)
install(FILES packaging/unfasten.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/sprites/logo/mark.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME unfasten.svg)

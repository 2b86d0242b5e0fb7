# The engine as a library for other programs: `cmake --install` puts the platform layer, the
# terminal backend, the menu engine and the menu source reader with their headers under
# include/orlanmenu, and a CMake package, so that
#     find_package(OrlanMenu)
#     target_link_libraries(app PRIVATE OrlanMenu::menu OrlanMenu::terminal)
# builds a program on them. OrlanMenu::menu is the engine with everything below it; the
# terminal backend is apart, as in this tree, for programs that also run headless. Inside this
# tree the same names stand for the libraries built here.
include(CMakePackageConfigHelpers)

set(orlan_package_include ${CMAKE_INSTALL_INCLUDEDIR}/orlanmenu)
set(orlan_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrlanMenu)

add_library(orlan_engine INTERFACE)
target_link_libraries(orlan_engine INTERFACE orlan_menu_source orlan_menu orlan_ui)
set_target_properties(orlan_engine PROPERTIES EXPORT_NAME menu)
set_target_properties(orlan_menu_source PROPERTIES EXPORT_NAME source)
set_target_properties(orlan_menu PROPERTIES EXPORT_NAME engine)
set_target_properties(orlan_ui PROPERTIES EXPORT_NAME ui)
set_target_properties(orlan_terminal PROPERTIES EXPORT_NAME terminal)
add_library(OrlanMenu::menu ALIAS orlan_engine)
add_library(OrlanMenu::terminal ALIAS orlan_terminal)

install(TARGETS orlan_engine orlan_menu_source orlan_menu orlan_ui orlan_terminal
        EXPORT OrlanMenuTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${orlan_package_include})
foreach(layer ui menu)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer} DESTINATION ${orlan_package_include}
          FILES_MATCHING PATTERN "*.h")
endforeach()
install(EXPORT OrlanMenuTargets NAMESPACE OrlanMenu:: DESTINATION ${orlan_package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrlanMenuConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfig.cmake
                              INSTALL_DESTINATION ${orlan_package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfigVersion.cmake
        DESTINATION ${orlan_package_dir})

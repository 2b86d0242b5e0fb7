# The engine as a library for other programs: `cmake --install` puts the platform layer, the
# terminal backend, the menu engine and the menu source reader with their public headers under
# include/orlanmenu, and a CMake package, so that
#     find_package(OrlanMenu)
#     target_link_libraries(app PRIVATE OrlanMenu::engine OrlanMenu::terminal)
# builds a program on them. OrlanMenu::engine is the menu engine with everything below it; the
# terminal backend is apart, as in this tree, for programs that also run headless. Each
# library is exported under its own name without the orlan_ prefix (orlan_menu as
# OrlanMenu::menu), and inside this tree the package's names stand for the libraries built
# here. The file layer's private halves (ui/dos/detail/) and the terminal backend's insides
# stay out: a program reaches the terminal through StartTerminal.h and LastScreen.h alone.
include(CMakePackageConfigHelpers)

set(orlan_package_include ${CMAKE_INSTALL_INCLUDEDIR}/orlanmenu)
set(orlan_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrlanMenu)

add_library(orlan_engine INTERFACE)
target_link_libraries(orlan_engine INTERFACE orlan_menu_source orlan_menu orlan_ui)
foreach(target orlan_engine orlan_menu_source orlan_menu orlan_ui orlan_terminal)
  string(REGEX REPLACE "^orlan_" "" name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
endforeach()
add_library(OrlanMenu::engine ALIAS orlan_engine)
add_library(OrlanMenu::terminal ALIAS orlan_terminal)

install(TARGETS orlan_engine orlan_menu_source orlan_menu orlan_ui orlan_terminal
        EXPORT OrlanMenuTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${orlan_package_include})
foreach(layer ui menu)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer} DESTINATION ${orlan_package_include}
          FILES_MATCHING PATTERN "*.h" PATTERN "detail" EXCLUDE PATTERN "terminal" EXCLUDE)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/ui/terminal/StartTerminal.h
              ${PROJECT_SOURCE_DIR}/ui/terminal/LastScreen.h
        DESTINATION ${orlan_package_include}/ui/terminal)
install(EXPORT OrlanMenuTargets NAMESPACE OrlanMenu:: DESTINATION ${orlan_package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrlanMenuConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfig.cmake
                              INSTALL_DESTINATION ${orlan_package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/OrlanMenuConfigVersion.cmake
        DESTINATION ${orlan_package_dir})

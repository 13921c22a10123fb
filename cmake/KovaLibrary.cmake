# The library target `kova`: every source under the library's folders, globbed so that
# new files join the build without editing this list.
set(KOVA_INCLUDE_DIRS
  sdk/kova/framework/include
  sdk/kova/framework/internal_include
  sdk/kova/robotplatforms/kvtessaro/internal_include
  src
  transport)

file(GLOB_RECURSE KOVA_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/sdk/*.cpp
  ${PROJECT_SOURCE_DIR}/src/*.cpp
  ${PROJECT_SOURCE_DIR}/transport/*.cpp)

add_library(kova ${KOVA_SOURCES})
add_library(kova::kova ALIAS kova)
# A shared build is libkova.so.<major> (its SONAME) with libkova.so.<version> behind it.
set_target_properties(kova PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

foreach(dir IN LISTS KOVA_INCLUDE_DIRS)
  target_include_directories(kova PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/${dir}>)
endforeach()
target_include_directories(kova PUBLIC $<INSTALL_INTERFACE:include>)

target_link_libraries(kova PUBLIC
  Boost::system Boost::thread Boost::filesystem Boost::locale Boost::date_time Boost::chrono
  PkgConfig::JSONCPP CURL::libcurl Eigen3::Eigen Threads::Threads)

include(GNUInstallDirs)
install(TARGETS kova EXPORT kovaTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION include)
foreach(dir IN LISTS KOVA_INCLUDE_DIRS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION include
    FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp" PATTERN "*.ipp")
endforeach()
install(EXPORT kovaTargets NAMESPACE kova:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kova)

include(CMakePackageConfigHelpers)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/kovaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/kovaConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kova)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kovaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kovaConfig.cmake ${PROJECT_BINARY_DIR}/kovaConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kova)

# kova.pc for pkg-config, relative to its own folder so that `cmake --install --prefix`
# may choose the prefix at install time. It names the libraries the shared library needs
# (its NEEDED entries); the static archive needs the same ones, and the thread library.
# Boost's system, locale and date_time parts are header-only here.
file(RELATIVE_PATH KOVA_PC_PREFIX_FROM_PCFILEDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" KOVA_PC_PREFIX_FROM_PCFILEDIR "${KOVA_PC_PREFIX_FROM_PCFILEDIR}")
set(KOVA_PC_BOOST_LIBS "")
foreach(component IN ITEMS thread filesystem chrono)
  string(APPEND KOVA_PC_BOOST_LIBS " -lboost_${component}")
endforeach()
string(STRIP "${KOVA_PC_BOOST_LIBS}" KOVA_PC_BOOST_LIBS)
configure_file(${PROJECT_SOURCE_DIR}/cmake/kova.pc.in ${PROJECT_BINARY_DIR}/kova.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kova.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

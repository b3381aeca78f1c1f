# One src/ folder = one logic library (QtCore, QtGui, QtSql only) built from the
# folder's own .cpp files, plus a windows library from its windows/ subfolder.
#
#   korvel_folder(<name> [WIDGETS] [DEPENDS folder...] [LIBS lib...] [WINDOW_LIBS lib...])
#
# DEPENDS names earlier folders: the logic library links their logic libraries,
# the windows library also their windows libraries. WIDGETS marks a folder whose
# own library is made of widgets (ui, app).
# Globbed sources: when a file is added, the moc step must run again although no
# file it already knows changed, and the moc step of this CMake only follows the
# files it knows. So when the list of sources changes, its output is dropped.
function(korvel_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  string(REPLACE ";" "\n" listing "${sources}")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${file})
    file(READ ${file} previous)
  endif()
  if(NOT previous STREQUAL "${listing}")
    file(WRITE ${file} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

function(korvel_folder name)
  cmake_parse_arguments(K "WIDGETS" "" "DEPENDS;LIBS;WINDOW_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB logic CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  list(FILTER logic EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB windows CONFIGURE_DEPENDS ${dir}/windows/*.cpp ${dir}/windows/*.h ${dir}/windows/*.qrc)

  set(deps)
  set(window_deps)
  foreach(dep IN LISTS K_DEPENDS)
    list(APPEND deps korvel_${dep})
    if(TARGET korvel_${dep}_windows)
      list(APPEND window_deps korvel_${dep}_windows)
    endif()
  endforeach()

  if(logic)
    add_library(korvel_${name} STATIC ${logic})
    target_include_directories(korvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    korvel_autogen_follows_sources(korvel_${name})
    set(scope PUBLIC)
  else()
    add_library(korvel_${name} INTERFACE)
    target_include_directories(korvel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    set(scope INTERFACE)
  endif()
  target_link_libraries(korvel_${name} ${scope} korvel_options Qt6::Core Qt6::Gui Qt6::Sql ${deps} ${K_LIBS})
  if(K_WIDGETS)
    target_link_libraries(korvel_${name} ${scope} Qt6::Widgets Qt6::PrintSupport)
  endif()

  if(windows)
    add_library(korvel_${name}_windows STATIC ${windows})
    korvel_autogen_follows_sources(korvel_${name}_windows)
    target_link_libraries(korvel_${name}_windows PUBLIC
      korvel_${name} korvel_ui Qt6::Widgets Qt6::PrintSupport ${window_deps} ${K_WINDOW_LIBS})
  endif()
endfunction()

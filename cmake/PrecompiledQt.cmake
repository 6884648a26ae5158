# Most of a translation unit's compile time here is spent parsing Qt's headers, and a CI machine
# may have two cores for two full builds (plain and sanitizers). Every C++ target therefore takes
# the Qt headers from one precompiled header per family of compile flags: the product's (built
# with QT_NO_CAST_FROM_ASCII) and the tests' (without it). GCC only uses a precompiled header made
# with the same flags, and refuses one made with a macro its user defines otherwise (QtTest's
# QT_TESTCASE_BUILDDIR names each test's folder, so QtTest stays out); should one ever differ, GCC
# parses the header text instead (-Winvalid-pch says so), slower but building the same objects.
#
#   velor_precompiled_qt(<pch target> <directory whose targets take it> [EXCLUDE <dir>...])
# Call it at the end of the directory's CMakeLists, after every add_subdirectory.
option(VELOR_PCH "Take Qt's headers from a precompiled header" ON)

set(VELOR_PCH_HEADERS
    <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets> <QtSql/QtSql> <QtPrintSupport/QtPrintSupport>)

function(_velor_cxx_targets dir excluded out)
  set(found)
  list(FIND excluded ${dir} skip)
  if(skip EQUAL -1)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        list(APPEND found ${t})
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
      _velor_cxx_targets(${sub} "${excluded}" sub_found)
      list(APPEND found ${sub_found})
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(velor_precompiled_qt pch_target dir)
  if(NOT VELOR_PCH)
    return()
  endif()
  cmake_parse_arguments(P "" "" "EXCLUDE" ${ARGN})
  set(excluded)
  foreach(e ${P_EXCLUDE})
    get_filename_component(e ${e} ABSOLUTE)
    list(APPEND excluded ${e})
  endforeach()
  get_filename_component(dir ${dir} ABSOLUTE)
  _velor_cxx_targets(${dir} "${excluded}" targets)

  set(source ${CMAKE_CURRENT_BINARY_DIR}/${pch_target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled Qt headers' own unit.\n")
  add_library(${pch_target} OBJECT ${source})
  target_link_libraries(${pch_target} PRIVATE Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
  target_precompile_headers(${pch_target} PRIVATE ${VELOR_PCH_HEADERS})
  foreach(t ${targets})
    # Every consumer needs the include paths the header text names, should GCC fall back to it.
    target_link_libraries(${t} PRIVATE Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
    target_precompile_headers(${t} REUSE_FROM ${pch_target})
  endforeach()
endfunction()

# kolmar_add_suites(<target> [PER_TEST suite ...] [PROPERTIES ...]): the CTest
# entries of a test program, one per test suite (<suite>, which runs the program
# with --gtest_filter=<suite>.*), so that a suite's tests share one start of the
# program, Qt and the server's connection set-up; their fixtures keep them
# independent. The suites named PER_TEST run one process per test (<suite>.<test>),
# for tests that need a process of their own. A failing test is named in the
# suite's output ("[  FAILED  ] Suite.Test"), which ctest --output-on-failure shows.
# The suites are listed from the program when ctest runs (as gtest_discover_tests
# in its PRE_TEST mode), again whenever the program or this set-up is newer than the
# list.
set(KOLMARX_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KolmarListSuites.cmake)

function(kolmar_add_suites target)
  cmake_parse_arguments(ARG "" "" "PER_TEST;PROPERTIES" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(list_file ${dir}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${dir}/${target}_include.cmake CONTENT
"set(KOLMARX_EXE \"$<TARGET_FILE:${target}>\")
set(KOLMARX_LIST_FILE \"${list_file}\")
if(EXISTS \"\${KOLMARX_EXE}\")
  if(NOT EXISTS \"\${KOLMARX_LIST_FILE}\" OR \"\${KOLMARX_EXE}\" IS_NEWER_THAN \"\${KOLMARX_LIST_FILE}\"
     OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${KOLMARX_LIST_FILE}\"
     OR \"${KOLMARX_SUITES_SCRIPT}\" IS_NEWER_THAN \"\${KOLMARX_LIST_FILE}\")
    set(KOLMARX_TARGET \"${target}\")
    set(KOLMARX_PER_TEST \"${ARG_PER_TEST}\")
    set(KOLMARX_PROPERTIES \"${ARG_PROPERTIES}\")
    include(\"${KOLMARX_SUITES_SCRIPT}\")
  endif()
  include(\"\${KOLMARX_LIST_FILE}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${dir}/${target}_include.cmake)
endfunction()

# One way to build every target of the project: the same flags, the same
# precompiled Qt headers, the same sanitizers.

set(VESK_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)

function(vesk_common_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PRIVATE ${VESK_QT_DEFINES})
  if(VESK_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Two precompiled-header hosts: one without widgets (for the data layer and
# its tests), one with them (for everything else).  Every other target
# reuses one of them, so the Qt headers are compiled twice per build.
function(vesk_pch_host name)
  cmake_parse_arguments(P "" "" "QT" ${ARGN})
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp)
  vesk_common_flags(${name})
  target_link_libraries(${name} PUBLIC ${P_QT})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
endfunction()

# vesk_library(name [WIDGETS] SOURCES ... DEPS ...)
function(vesk_library name)
  cmake_parse_arguments(L "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_library(vesk_${name} STATIC ${L_SOURCES})
  vesk_common_flags(vesk_${name})
  target_include_directories(vesk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(L_WIDGETS)
    target_link_libraries(vesk_${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Network ${L_DEPS})
    target_precompile_headers(vesk_${name} REUSE_FROM vesk_pch_widgets)
  else()
    target_link_libraries(vesk_${name} PUBLIC Qt6::Core ${L_DEPS})
    target_precompile_headers(vesk_${name} REUSE_FROM vesk_pch_core)
  endif()
endfunction()

# vesk_test(name SOURCES ... DEPS ...): one executable, one CTest entry.
function(vesk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${T_SOURCES})
  vesk_common_flags(test_${name})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE vesk_testmain ${T_DEPS} GTest::gtest)
  target_precompile_headers(test_${name} REUSE_FROM vesk_pch_widgets)
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VESK_CREDENTIALS=file;VESK_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

function(vesk_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  vesk_common_flags(bench_${name})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()

# One way to build every target of the project: the same flags, the same
# precompiled Qt headers, the same sanitizers, and a check that no library
# reaches upward or sideways.

set(VESK_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)

# The folders under src/ and the folders each one uses directly: what its
# sources include and what its libraries link.  A folder may use the
# folders it names and, through them, everything they may use (the
# closure, computed by vesk_usi_ammessi below); each folder it names comes
# before it in VESK_CARTELLE, so nothing reaches upward and no folder
# reaches itself through another.  A folder's rules library (vesk_<folder>)
# sees the rules of the folders it may use; its windows library
# (vesk_<folder>_finestre) sees those, its own rules and the windows of the
# folders it may use.  Windows of a folder above or beside are reached
# through the window registry only.  A folder missing here, or a link or
# include that the table does not allow, stops the configuration.
set(VESK_CARTELLE data core admin tables suppliers customers items pricelists commissions documents sales_orders sales_delivery sales_invoicing sales_editor sales_register purchases_orders purchases_delivery purchases_invoices purchases_returns searches stock cashbook statistics exchange)
set(VESK_USA_data)
set(VESK_USA_core data)
set(VESK_USA_admin core data)
set(VESK_USA_tables admin core data)
set(VESK_USA_suppliers tables admin core data)
set(VESK_USA_customers suppliers tables admin core data)
set(VESK_USA_items suppliers tables admin core data)
set(VESK_USA_pricelists items suppliers tables admin core data)
set(VESK_USA_commissions pricelists items suppliers core data)
set(VESK_USA_documents pricelists items customers suppliers tables admin core data)
set(VESK_USA_sales_orders documents pricelists items customers tables admin core data)
set(VESK_USA_sales_delivery sales_orders documents pricelists items customers tables admin core data)
set(VESK_USA_sales_invoicing sales_delivery sales_orders documents commissions pricelists customers suppliers tables admin core data)
set(VESK_USA_sales_editor sales_invoicing sales_delivery sales_orders documents pricelists items customers suppliers tables admin core data)
set(VESK_USA_sales_register sales_invoicing sales_delivery documents tables admin core data)
set(VESK_USA_purchases_orders documents tables admin core data)
set(VESK_USA_purchases_delivery purchases_orders documents tables admin core data)
set(VESK_USA_purchases_invoices purchases_delivery purchases_orders documents tables admin core data)
# The returns: purchases_orders, whose purchase selection body their
# selection fat05 stands on; sales_editor, since their editor fat07 is a
# variant of the sales document editor fat02 and their rules are its
# rules; sales_invoicing for the opening the editor and its prints are
# given; sales_delivery, which declares `reste`/`resmo` (the returns share
# the delivery notes' numbers) and reads the documents laid out as
# delivery notes.
set(VESK_USA_purchases_returns purchases_orders sales_editor sales_invoicing sales_delivery documents items customers suppliers tables admin core data)
set(VESK_USA_searches purchases_returns purchases_invoices purchases_delivery purchases_orders sales_editor sales_invoicing sales_delivery documents items customers suppliers tables admin core data)
# Stock: sales_orders, since art07i is the inventory's variant of the
# price-list window art07; sales_delivery and sales_invoicing, whose
# delivery notes and invoices the stock recount reads.
set(VESK_USA_stock searches purchases_invoices purchases_orders sales_invoicing sales_delivery sales_orders documents pricelists items customers suppliers tables admin core data)
set(VESK_USA_cashbook sales_editor sales_invoicing sales_delivery sales_orders documents pricelists items customers suppliers tables admin core data)
set(VESK_USA_statistics cashbook searches purchases_returns purchases_invoices purchases_delivery purchases_orders sales_register sales_editor sales_invoicing sales_delivery sales_orders documents pricelists items customers suppliers tables admin core data)
set(VESK_USA_exchange sales_invoicing sales_delivery sales_orders documents pricelists items customers suppliers tables admin core data)

function(vesk_rifiuta_argomenti funzione)
  if(ARGN)
    message(FATAL_ERROR "${funzione}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# The project's libraries a test or benchmark links.  With
# VESK_LIBRERIA_UNICA every one of them is the whole program as one shared
# library (src/app), so each executable holds only its own code: the
# sanitized build of every window test would otherwise carry a copy of the
# whole program, many gigabytes in all.
function(vesk_collega target)
  set(librerie)
  foreach(libreria IN LISTS ARGN)
    if(VESK_LIBRERIA_UNICA AND libreria MATCHES "^vesk_" AND NOT libreria MATCHES "^vesk_testmain")
      set(libreria vesk_tutto)
    endif()
    list(APPEND librerie ${libreria})
  endforeach()
  list(REMOVE_DUPLICATES librerie)
  target_link_libraries(${target} PRIVATE ${librerie})
endfunction()

function(vesk_common_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  target_compile_definitions(${target} PRIVATE ${VESK_QT_DEFINES})
  if(VESK_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Two precompiled-header hosts: one without widgets (rules libraries and
# their tests), one with them (everything else).  Every other target
# reuses one of them, so the Qt headers are compiled twice per build.
function(vesk_pch_host name)
  cmake_parse_arguments(P "" "" "QT" ${ARGN})
  vesk_rifiuta_argomenti(vesk_pch_host ${P_UNPARSED_ARGUMENTS})
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp)
  vesk_common_flags(${name})
  target_link_libraries(${name} PUBLIC ${P_QT})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
endfunction()

# The folder of a library name: admin_finestre -> admin.
function(vesk_cartella_di libreria risultato)
  string(REGEX REPLACE "^vesk_" "" nome "${libreria}")
  string(REGEX REPLACE "_finestre$" "" nome "${nome}")
  set(${risultato} ${nome} PARENT_SCOPE)
endfunction()

# The folders `cartella` may use: itself, the folders it names in the
# table above and, through them, every folder they may use.
function(vesk_usi_ammessi cartella risultato)
  set(ammesse ${cartella})
  set(da_vedere ${VESK_USA_${cartella}})
  while(da_vedere)
    list(POP_FRONT da_vedere uso)
    if(NOT uso IN_LIST ammesse)
      list(APPEND ammesse ${uso})
      list(APPEND da_vedere ${VESK_USA_${uso}})
    endif()
  endwhile()
  set(${risultato} ${ammesse} PARENT_SCOPE)
endfunction()

# Every folder the table names is a folder of the table, and comes before
# the folder that uses it: the uses go downward only, so the closure
# above never turns back on the folder it starts from.
function(vesk_controlla_tabella)
  set(sotto)
  foreach(cartella IN LISTS VESK_CARTELLE)
    foreach(uso IN LISTS VESK_USA_${cartella})
      if(NOT uso IN_LIST VESK_CARTELLE)
        message(FATAL_ERROR "Folder ${cartella} uses ${uso}, which is not in the dependency table (cmake/Vesk.cmake)")
      endif()
      if(NOT uso IN_LIST sotto)
        message(FATAL_ERROR "Folder ${cartella} uses ${uso}, which is not below it in the dependency table (cmake/Vesk.cmake)")
      endif()
    endforeach()
    list(APPEND sotto ${cartella})
  endforeach()
endfunction()
vesk_controlla_tabella()

# Checks the links and the #include lines of a library of `cartella`
# against the table above.
function(vesk_controlla_dipendenze cartella finestre)
  list(FIND VESK_CARTELLE ${cartella} posto)
  if(posto EQUAL -1)
    message(FATAL_ERROR "Folder ${cartella} is not in the dependency table (cmake/Vesk.cmake)")
  endif()
  vesk_usi_ammessi(${cartella} ammesse)
  foreach(dep IN LISTS ARGN)
    if(NOT dep MATCHES "^vesk_")
      continue()
    endif()
    vesk_cartella_di(${dep} altra)
    if(NOT altra IN_LIST ammesse)
      message(FATAL_ERROR "vesk_${cartella}: may not link ${dep} (folder ${altra} is not below ${cartella})")
    endif()
    # Windows may use the windows of the folders below (a shared window
    # piece lives with the data it shows; an editor opens a lower picker
    # with a typed call); rules never link windows.
    if(dep MATCHES "_finestre$" AND NOT finestre)
      message(FATAL_ERROR "vesk_${cartella}: may not link the windows library ${dep}")
    endif()
  endforeach()
endfunction()

# The folder an #include line reaches: its first path element, or
# <first>_<second> for a header of a second-level folder
# ("sales/orders/x.h" is folder sales_orders, "purchases/returns/x.h"
# purchases_returns).
function(vesk_cartella_inclusa riga risultato)
  string(REGEX MATCH "\"([a-z]+)/([a-z]+/)?" trovato "${riga}")
  set(altra ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_2)
    string(REGEX REPLACE "/$" "" sotto "${CMAKE_MATCH_2}")
    set(altra ${altra}_${sotto})
  endif()
  set(${risultato} ${altra} PARENT_SCOPE)
endfunction()

function(vesk_controlla_inclusioni cartella)
  vesk_usi_ammessi(${cartella} ammesse)
  foreach(sorgente IN LISTS ARGN)
    file(STRINGS ${sorgente} righe REGEX "^#include \"[a-z]+/")
    foreach(riga IN LISTS righe)
      vesk_cartella_inclusa("${riga}" altra)
      if(NOT altra IN_LIST ammesse)
        message(FATAL_ERROR "${sorgente}: ${riga} reaches folder ${altra}, which ${cartella} may not use")
      endif()
    endforeach()
  endforeach()
endfunction()

# vesk_library(name [WIDGETS] SOURCES ... [DEPS ...])
# name is the folder (rules library) or <folder>_finestre (windows library).
function(vesk_library name)
  cmake_parse_arguments(L "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  vesk_rifiuta_argomenti(vesk_library ${L_UNPARSED_ARGUMENTS})
  vesk_cartella_di(${name} cartella)
  vesk_controlla_dipendenze(${cartella} "${L_WIDGETS}" ${L_DEPS})
  vesk_controlla_inclusioni(${cartella} ${L_SOURCES})
  add_library(vesk_${name} STATIC ${L_SOURCES})
  vesk_common_flags(vesk_${name})
  set_target_properties(vesk_${name} PROPERTIES UNITY_BUILD ${VESK_UNITY})
  target_include_directories(vesk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(L_WIDGETS)
    target_link_libraries(vesk_${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${L_DEPS})
    target_precompile_headers(vesk_${name} REUSE_FROM vesk_pch_widgets)
  else()
    target_link_libraries(vesk_${name} PUBLIC Qt6::Core ${L_DEPS})
    target_precompile_headers(vesk_${name} REUSE_FROM vesk_pch_core)
  endif()
endfunction()

# vesk_test(name [RULES] SOURCES ... DEPS ...): one executable, one CTest
# entry.  RULES tests run without widgets (QCoreApplication).
function(vesk_test name)
  cmake_parse_arguments(T "RULES" "" "SOURCES;DEPS" ${ARGN})
  vesk_rifiuta_argomenti(vesk_test ${T_UNPARSED_ARGUMENTS})
  add_executable(test_${name} ${T_SOURCES})
  vesk_common_flags(test_${name})
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ${VESK_UNITY})
  # Test fixtures live in anonymous namespaces; in a unity source GCC takes
  # that for a header and warns about the test classes deriving from them.
  target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(T_RULES)
    target_link_libraries(test_${name} PRIVATE vesk_testmain_regole ${T_DEPS} GTest::gtest)
    target_precompile_headers(test_${name} REUSE_FROM vesk_pch_core)
  else()
    vesk_collega(test_${name} vesk_testmain ${T_DEPS} GTest::gtest)
    target_precompile_headers(test_${name} REUSE_FROM vesk_pch_widgets)
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VESK_CREDENTIALS=file;VESK_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

function(vesk_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  vesk_rifiuta_argomenti(vesk_bench ${B_UNPARSED_ARGUMENTS})
  add_executable(bench_${name} ${B_SOURCES})
  vesk_common_flags(bench_${name})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  vesk_collega(bench_${name} ${B_DEPS} benchmark::benchmark)
endfunction()

# vesk_cartella(folder REGOLE stem ... [DEPS ...] [DEPS_FINESTRE ...])
# The two libraries of a folder: the files named in REGOLE (stem.h and
# stem.cpp) make the rules library vesk_<folder>, which links no widgets;
# every other file of the folder makes the windows library
# vesk_<folder>_finestre, which links the rules library and the
# framework's windows.  A folder with no window files gets no windows
# library.
function(vesk_cartella nome)
  cmake_parse_arguments(C "" "" "REGOLE;DEPS;DEPS_FINESTRE" ${ARGN})
  vesk_rifiuta_argomenti(vesk_cartella ${C_UNPARSED_ARGUMENTS})
  file(GLOB tutti CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(regole)
  foreach(stem IN LISTS C_REGOLE)
    set(trovato FALSE)
    foreach(ext h cpp)
      set(f ${CMAKE_CURRENT_SOURCE_DIR}/${stem}.${ext})
      if(EXISTS ${f})
        list(APPEND regole ${f})
        list(REMOVE_ITEM tutti ${f})
        set(trovato TRUE)
      endif()
    endforeach()
    if(NOT trovato)
      message(FATAL_ERROR "vesk_cartella(${nome}): no file ${stem}.h or ${stem}.cpp")
    endif()
  endforeach()
  vesk_library(${nome} SOURCES ${regole} DEPS ${C_DEPS})
  if(tutti)
    if(nome STREQUAL "core")
      vesk_library(core_finestre WIDGETS SOURCES ${tutti} DEPS vesk_core ${C_DEPS_FINESTRE})
    else()
      vesk_library(${nome}_finestre WIDGETS SOURCES ${tutti} DEPS vesk_${nome} vesk_core_finestre ${C_DEPS_FINESTRE})
    endif()
  endif()
endfunction()

# Release builds linked by lld place the executable's functions in the order a session first calls
# them (cmake/orvella-desktop.order), ahead of the rest. The kernel maps a program's code in blocks
# of up to a few dozen pages around each page touched, so the few thousand functions a session
# runs, spread among all the others, kept nearly all of the code resident; placed together, they
# keep a fraction of it. Functions the list does not name follow in the usual order, and names no
# longer in the program are skipped: a stale list costs memory, never correctness.
# cmake/record-symbol-order remakes the list (see there). The names are those clang gives (lambdas,
# initialisers and inlining differ between compilers), so only a clang build follows the list.
option(ORVELLA_SYMBOL_ORDER
  "Place the executable's functions in the recorded order of first calls (non-Debug builds by clang, linked by lld)" ON)
set(ORVELLA_SYMBOL_ORDER_FILE ${CMAKE_CURRENT_LIST_DIR}/orvella-desktop.order)
set(ORVELLA_ORDERS_SYMBOLS OFF)
if(ORVELLA_SYMBOL_ORDER AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND ORVELLA_HAVE_LLD)
    set(ORVELLA_ORDERS_SYMBOLS ON)
    # Each function in a section of its own, so that the linker can place it.
    add_compile_options(-ffunction-sections)
  else()
    set(toolchain ${CMAKE_CXX_COMPILER_ID})
    if(NOT ORVELLA_HAVE_LLD)
      string(APPEND toolchain " without lld")
    endif()
    message(WARNING "The recorded function order is for clang linked by lld; this build "
      "(${toolchain}) places the executable's functions in the usual "
      "order, which keeps more of its code resident. Install clang and lld (scripts/install-deps) and "
      "configure a new build folder to follow it.")
  endif()
endif()

function(orvella_order_symbols target)
  if(ORVELLA_ORDERS_SYMBOLS)
    target_link_options(${target} PRIVATE
      LINKER:--symbol-ordering-file=${ORVELLA_SYMBOL_ORDER_FILE} LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORVELLA_SYMBOL_ORDER_FILE})
  endif()
endfunction()

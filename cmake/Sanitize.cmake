# Opt-in checking builds, each in a build folder of its own:
#   -DORVELLA_SANITIZE=ON  AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
#                          report (with clang also float-cast-overflow, which g++ does not check);
#   -DORVELLA_FUZZ=ON      (clang only) the same, with coverage for libFuzzer, and the harnesses
#                          in tests/fuzz built as fuzzers.
option(ORVELLA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVELLA_FUZZ "Build the fuzz harnesses as libFuzzer executables (clang)" OFF)

if(ORVELLA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVELLA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(ORVELLA_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ORVELLA_SANITIZE)
  set(orvella_sanitizers -fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot emit its function-type check into coroutines ("Cannot represent a
    # difference across sections"), so that one check is left out.
    list(APPEND orvella_sanitizers -fsanitize=float-cast-overflow -fno-sanitize=function)
  endif()
  add_compile_options(${orvella_sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(${orvella_sanitizers})
endif()

# Under the sanitizers every test of the calling directory runs with options that turn any report,
# leaks included, into a failure of that test; the suppression files in tests/sanitizers name only
# reports from inside the libraries we build on (Qt, fontconfig, GLib), each with its reason.
function(orvella_sanitize_tests)
  if(NOT ORVELLA_SANITIZE)
    return()
  endif()
  set(supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
      "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${supp}/ubsan.supp")
  endforeach()
endfunction()

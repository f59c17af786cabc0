# Shared build helpers: layer libraries with their include roots, precompiled headers and tests.
#
# Layers, lowest first; a library links only layers below it, and its include path reaches only
# the folders of the libraries it links, so an include that runs up the layers fails to compile:
#   Core < Platform < API < Services < Stores < App/Model, App/Navigation, App/Links
#        < UI < Screens, Settings, MenuBar < App/Shell, App/Menus, App/Sidebar
# App/Model, App/Navigation and App/Links are peers: none links another, and what they share lies
# below them.

include(CheckLinkerFlag)

if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(orvella_shared_default ON)
else()
  set(orvella_shared_default OFF)
endif()
option(ORVELLA_SHARED_LIBS "Build the layer libraries as shared libraries, so that tests link fast" ${orvella_shared_default})

# lld links an order of magnitude faster than the default linker; fall back when it is missing.
check_linker_flag(CXX "-fuse-ld=lld" ORVELLA_HAVE_LLD)
if(ORVELLA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/SymbolOrder.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PackedRelocations.cmake)

# A library's dependents relink only when its interface changes, not each time it is rebuilt.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Debug information: line tables by default (backtraces and stepping, a quarter less compile
# time than full information), full with -DORVELLA_FULL_DEBUG_INFO=ON for a debugging session.
# Either way it stays in the objects' .dwo files instead of being copied through every link.
option(ORVELLA_FULL_DEBUG_INFO "Full debug information (variables and types) in Debug builds" OFF)
if(NOT ORVELLA_FULL_DEBUG_INFO)
  string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
endif()
add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
# Every object is position-independent, so that one precompiled header serves libraries and
# executables alike.
add_compile_options(-fPIC)

# Unity builds: every target compiles its sources in batches, so the headers the files of one
# folder share are parsed, and the precompiled header loaded, once per batch instead of once per
# file (a clean build takes about a third less CPU time; an edited file recompiles its batch, a few
# seconds). -DORVELLA_UNITY_BUILD=OFF compiles each file on its own. A file whose file-local names
# (anonymous-namespace helpers, file-scope constants, a "using namespace") clash with a
# neighbour's is listed in cmake/UnitySkip.cmake. A source includes the moc output of its own
# header at its end ("moc_Foo.cpp"), so that it compiles in the batch with the precompiled header
# instead of in the target's moc file, which has none.
option(ORVELLA_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(ORVELLA_UNITY_BATCH_SIZE 8 CACHE STRING "Source files per batch in a unity build")
set(CMAKE_UNITY_BUILD ${ORVELLA_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVELLA_UNITY_BATCH_SIZE})
# Calls `function` with each target of the tree that compiles sources (deferred to the end of the
# top folder, when every target exists).
function(orvella_for_each_compiled_target function)
  set(directories ${CMAKE_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${children})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
        cmake_language(CALL ${function} ${target})
      endif()
    endforeach()
  endwhile()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MocIncludes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ScreenRegistrations.cmake)

set(ORVELLA_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/OrvellaMac)
set(ORVELLA_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orvella-desktop)
set(ORVELLA_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# Three precompiled headers, each built once and reused by every target of its kind.
# orvella_library_soname(OUT PREFIX [PACKAGE name]): the soname of the library a
# pkg_check_modules(PREFIX …) found, for code that loads it by name when first needed instead of
# linking it. The package depends on each such library by name (see packaging/), since nothing
# links it: on the Debian package named after the soname, or on PACKAGE where the two differ.
function(orvella_library_soname out prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PACKAGE" "")
  foreach(library ${${prefix}_LINK_LIBRARIES})
    if(library MATCHES "\\.so")
      execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${library}" OUTPUT_VARIABLE headers ERROR_QUIET)
      string(REGEX MATCH "SONAME +([^\n]+)" soname "${headers}")
      set(soname "${CMAKE_MATCH_1}")
      if(soname)
        set(${out} "${soname}" PARENT_SCOPE)
        if(arg_PACKAGE)
          set_property(GLOBAL APPEND PROPERTY ORVELLA_LOADED_PACKAGES "${arg_PACKAGE}")
        else()
          set_property(GLOBAL APPEND PROPERTY ORVELLA_LOADED_SONAMES "${soname}")
        endif()
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "No soname found for ${prefix} among ${${prefix}_LINK_LIBRARIES}")
endfunction()

function(orvella_add_pch name header)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/${header})
endfunction()
orvella_add_pch(orvella_pch_core pch_core.h Qt6::Core Qt6::Network QCoro6::Core QCoro6::Network)
orvella_add_pch(orvella_pch_widgets pch_widgets.h Qt6::Widgets Qt6::Network QCoro6::Core QCoro6::Network)

# Generated moc sources gain nothing from a precompiled header: loading it costs more than
# they parse.
function(orvella_skip_pch_for_moc target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Publishes a library's folder at `link` in its include root. A folder that holds the folders of
# other libraries (Stores/ holds every feature store) is published entry by entry without them, so
# that "Stores/Commands/X.h" is found only through the root of the library that owns it: including
# another feature's header compiles only where the library links that feature's library.
function(orvella_publish_folder source_dir link)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source_dir}/*)
  set(own_entries)
  set(holds_libraries OFF)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry} AND EXISTS ${entry}/CMakeLists.txt)
      set(holds_libraries ON)
    else()
      list(APPEND own_entries ${entry})
    endif()
  endforeach()
  if(NOT holds_libraries)
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${source_dir} ${link} SYMBOLIC)
    endif()
    return()
  endif()
  # A build folder made before this rule links the whole folder; removing the link leaves the
  # sources alone.
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  file(MAKE_DIRECTORY ${link})
  foreach(entry ${own_entries})
    get_filename_component(entry_name ${entry} NAME)
    if(NOT IS_SYMLINK ${link}/${entry_name})
      file(CREATE_LINK ${entry} ${link}/${entry_name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# orvella_add_library(NAME [WIDGETS] [INTERFACE] [FOLDERS dir...] [SOURCES ...] LIBS ...)
# One library of one folder (or of the FOLDERS given, relative to the current source folder).
# Its folders are published under their path from OrvellaMac/ ("Stores/Commands/X.h") through
# an include root of its own. Only libraries marked WIDGETS may link Qt6::Widgets. INTERFACE
# makes a library of headers alone. The application links a screen library once the detail
# column builds its screen: the build links every folder with a <Feature>Registration.h
# (cmake/ScreenRegistrations.cmake).
function(orvella_add_library name)
  cmake_parse_arguments(ARG "WIDGETS;INTERFACE" "" "FOLDERS;SOURCES;LIBS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set(root ${ORVELLA_INCLUDE_ROOTS}/${name})
  # The library that builds a folder, for the generated lists of what screen folders register.
  get_property(folder_library GLOBAL PROPERTY ORVELLA_LIBRARY_OF_${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT folder_library AND ARG_FOLDERS STREQUAL ".")
    set_property(GLOBAL PROPERTY ORVELLA_LIBRARY_OF_${CMAKE_CURRENT_SOURCE_DIR} ${name})
  endif()
  foreach(folder ${ARG_FOLDERS})
    get_filename_component(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ABSOLUTE)
    file(RELATIVE_PATH relative ${ORVELLA_SOURCE_ROOT} ${source_dir})
    get_filename_component(parent ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    orvella_publish_folder(${source_dir} ${root}/${relative})
  endforeach()

  if(ARG_INTERFACE)
    add_library(${name} INTERFACE ${ARG_SOURCES})
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()

  if(ORVELLA_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  # The application's own shared libraries install into a private folder beside each other;
  # those of the tests never install. They find each other through $ORIGIN in the build folder
  # as well, so they are linked with that path once: a path CMake rewrites on installing is
  # padded with empty entries, each of which has the loader search the current folder.
  if(ORVELLA_SHARED_LIBS AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${ORVELLA_SOURCE_ROOT}(/|$)")
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH TRUE)
    install(TARGETS ${name} LIBRARY DESTINATION ${ORVELLA_INSTALL_PRIVATE_LIBDIR})
    set_property(GLOBAL APPEND PROPERTY ORVELLA_INSTALLED_LIBRARIES ${name})
  endif()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM orvella_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM orvella_pch_core)
  endif()
  orvella_skip_pch_for_moc(${name})
endfunction()

# Adds every child folder of the current one that has a CMakeLists.txt, in name order, so a
# new feature folder needs no edit of its parent.
function(orvella_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# orvella_add_test(NAME SOURCES ... LIBS ... [LABEL area] [BATCH group] [DEFINITIONS def...]
#                  [DEPENDS target...] [PRIVATE_BUS])
# One Qt Test, linked with the test support, registered with CTest as NAME and run on the
# offscreen platform. With BATCH, a test of one source file shares an executable with up to
# ORVELLA_TEST_BATCH_SIZE tests of its group (tst_batch_<group>_<n>), whose files compile as one
# (so the headers they share are parsed once): CTest still runs each test by its own name
# ("tst_batch_core_1 NAME"), and a target NAME builds its executable. Test files of one group
# must not clash in their file-local names: an anonymous namespace does not separate files
# compiled as one, so a file whose helpers, "using namespace" or constants would meet another's
# puts them, with its test class, in a namespace of its own (FooTests, for tst_Foo); the compiler
# reports a clash. DEFINITIONS are compile definitions of the test, given to its whole batch:
# tests of one group that share a definition must agree on its value (configure fails if not).
# DEPENDS names targets built before the test's executable. -DORVELLA_TEST_BATCHES=OFF gives
# every test its own executable; a test that needs other target properties of its own (extra
# sources) takes no BATCH.
option(ORVELLA_TEST_BATCHES "Build the tests marked BATCH several to an executable" ON)
set(ORVELLA_TEST_BATCH_SIZE 8 CACHE STRING "Tests per batched test executable")

function(orvella_add_test_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orvella_test_support)
  # GCC warns about a class with a member of a file-local type when the class is not in the
  # file being compiled, as if a header shared it between sources; a test's class and its
  # fixtures are in a test file that a unity source includes and no other source sees.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_precompile_headers(${name} REUSE_FROM orvella_pch_test)
  orvella_skip_pch_for_moc(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# The executable of the next test of `group`: a new one after every ORVELLA_TEST_BATCH_SIZE tests.
function(orvella_test_batch_target group out)
  get_property(count GLOBAL PROPERTY ORVELLA_TEST_BATCH_COUNT_${group})
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR index "${count} / ${ORVELLA_TEST_BATCH_SIZE} + 1")
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY ORVELLA_TEST_BATCH_COUNT_${group} ${count})
  set(target tst_batch_${group}_${index})
  if(NOT TARGET ${target})
    if(NOT TARGET orvella_test_batch_main)
      add_library(orvella_test_batch_main STATIC
        ${CMAKE_SOURCE_DIR}/tests/support/batch/BatchedTestMain.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/batch/BatchedTest.h)
      target_link_libraries(orvella_test_batch_main PUBLIC Qt6::Test orvella_test_support)
    endif()
    orvella_add_test_executable(${target})
    target_link_libraries(${target} PRIVATE orvella_test_batch_main)
    # One file for the whole batch; BatchedTest.h turns each QTEST_MAIN into a registration.
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE 0
      UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"${CMAKE_SOURCE_DIR}/tests/support/batch/BatchedTest.h\"")
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# Gives a batch executable the compile definitions of one of its tests; a definition that another
# test of the batch gave a different value would change that test's code, so it stops configure.
function(orvella_add_batch_definitions target test)
  foreach(definition ${ARGN})
    string(REGEX REPLACE "=.*" "" key "${definition}")
    get_property(known GLOBAL PROPERTY ORVELLA_TEST_BATCH_DEFINITION_${target}_${key} SET)
    get_property(value GLOBAL PROPERTY ORVELLA_TEST_BATCH_DEFINITION_${target}_${key})
    if(known AND NOT value STREQUAL definition)
      message(FATAL_ERROR "${test}: ${definition} differs from ${value} in ${target}; give the test another BATCH group")
    endif()
    set_property(GLOBAL PROPERTY ORVELLA_TEST_BATCH_DEFINITION_${target}_${key} "${definition}")
  endforeach()
  target_compile_definitions(${target} PRIVATE ${ARGN})
endfunction()

function(orvella_add_test name)
  cmake_parse_arguments(ARG "PRIVATE_BUS" "LABEL;BATCH" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  # PRIVATE_BUS runs the test on a session bus of its own, which starts no service on demand.
  set(launcher)
  if(ARG_PRIVATE_BUS)
    set(launcher dbus-run-session --config-file=${CMAKE_SOURCE_DIR}/tests/Platform/bus-without-services.conf --)
  endif()
  set(cpp_sources ${ARG_SOURCES})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH cpp_sources cpp_count)
  if(ARG_BATCH AND ORVELLA_TEST_BATCHES AND cpp_count EQUAL 1)
    orvella_test_batch_target(${ARG_BATCH} target)
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    if(ARG_DEFINITIONS)
      orvella_add_batch_definitions(${target} ${name} ${ARG_DEFINITIONS})
    endif()
    add_custom_target(${name})
    add_dependencies(${name} ${target})
    add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${target}> ${name})
  else()
    set(target ${name})
    orvella_add_test_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_DEFINITIONS)
      target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    endif()
    add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  set(label ${ARG_LABEL})
  if(NOT label)
    set(label misc)
  endif()
  set_tests_properties(${name} PROPERTIES
    LABELS ${label}
    TIMEOUT 300
    # A test that skipped a function for want of something (a session bus, a tool) and failed
    # none shows as skipped (tests/support/TestSkips.h).
    SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVELLA_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots;ORVELLA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

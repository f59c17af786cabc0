# Sources that a unity build (-DORVELLA_UNITY_BUILD=ON) compiles on their own instead of in a
# batch, because a file-local name of theirs (a helper in an anonymous namespace, a file-scope
# constant or alias, a "using namespace") clashes with, or makes a call ambiguous against, a name
# of a file that would share their batch. Paths from the source root. When a new file breaks a
# batch ("redefinition of ..." or "... is ambiguous" in a Unity/unity_N_cxx.cxx), rename its
# helper or list the file here.
set(ORVELLA_UNITY_SKIP
)

# Applied once the whole tree is read, to every target that compiles a listed file.
function(orvella_apply_unity_skip target)
  set(skip)
  foreach(file ${ORVELLA_UNITY_SKIP})
    list(APPEND skip ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path IN_LIST skip)
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvella_for_each_compiled_target orvella_apply_unity_skip)

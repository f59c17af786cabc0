# moc reads every header a source includes, to learn the macros they define. For this project's
# sources Qt's own headers are nearly all of that reading (over a second per file, against a
# tenth of one without them) and define nothing moc needs: it knows Qt's macros itself. So AUTOMOC
# runs moc through a wrapper that leaves out the include folders under /usr. All it loses is the
# Q_MOC_INCLUDE hints of a few Qt headers, which add an #include to the output: every source here
# includes its moc output at its end, after the headers it needs, and the meta-object code asks for
# complete types, so a type left incomplete fails to compile instead of misbehaving.
# -DORVELLA_MOC_PROJECT_INCLUDES=OFF gives moc every include folder again.
option(ORVELLA_MOC_PROJECT_INCLUDES "Run moc without the include folders under /usr" ON)

if(ORVELLA_MOC_PROJECT_INCLUDES)
  get_target_property(ORVELLA_QT_MOC Qt6::moc LOCATION)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-project-includes.in ${CMAKE_BINARY_DIR}/moc-project-includes
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# Applied once the whole tree is read, to every target that runs AUTOMOC.
function(orvella_apply_moc_wrapper target)
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-project-includes)
  endif()
endfunction()
if(ORVELLA_MOC_PROJECT_INCLUDES)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvella_for_each_compiled_target orvella_apply_moc_wrapper)
endif()

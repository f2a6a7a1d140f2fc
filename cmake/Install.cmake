# `cmake --install`: the programs and the program folder's data into one program folder below the
# prefix, a desktop entry, and the product's entry in the per-system list of installed products, which
# the program Uninstall reads.

function(tw_install_product)
  if(IS_ABSOLUTE "${TW_INSTALL_PROGRAM_DIR}")
    message(FATAL_ERROR "TW_INSTALL_PROGRAM_DIR must be relative to the install prefix")
  endif()

  # The programs, installed as targets; everything else in the build's program folder (default
  # database, Ogre resources and media, help file) is data the programs read beside themselves.
  set(programs)
  set(excludes)
  foreach(program TW_V21 Quorrel idtf2u3d Uninstall)
    if(TARGET ${program})
      list(APPEND programs ${program})
      list(APPEND excludes PATTERN ${program} EXCLUDE)
    endif()
  endforeach()
  install(TARGETS ${programs} RUNTIME DESTINATION ${TW_INSTALL_PROGRAM_DIR})
  install(DIRECTORY ${TW_PROGRAM_DIR}/ DESTINATION ${TW_INSTALL_PROGRAM_DIR} USE_SOURCE_PERMISSIONS
          ${excludes})

  # Last: the desktop entry and the product's entry, made from the prefix given at install time and
  # from the files installed before them.
  install(CODE "
    set(TW_INSTALL_PROGRAM_DIR \"${TW_INSTALL_PROGRAM_DIR}\")
    set(TW_PRODUCT_LIST_DIR \"${TW_PRODUCT_LIST_DIR}\")
    set(TW_PRODUCT_CODE \"${TW_PRODUCT_CODE}\")
    set(TW_PRODUCT_VERSION \"${PROJECT_VERSION}\")
    set(TW_INSTALL_WORK \"${CMAKE_BINARY_DIR}/install-work\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallProductEntry.cmake\")
  ")
endfunction()

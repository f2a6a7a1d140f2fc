# Runs at install time, after every file of the product is installed: installs the desktop entry and
# writes the product's entry into the per-system list of installed products. Expects
# TW_INSTALL_PROGRAM_DIR, TW_PRODUCT_LIST_DIR, TW_PRODUCT_CODE, TW_PRODUCT_VERSION and TW_INSTALL_WORK.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

cmake_path(SET tw_prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" tw_prefix "${tw_prefix}")
if(NOT IS_ABSOLUTE "${tw_prefix}" OR tw_prefix MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix must be an absolute path on one line: ${tw_prefix}")
endif()
set(tw_program_folder "${tw_prefix}/${TW_INSTALL_PROGRAM_DIR}")

# Desktop entry. Exec names the program quoted, its reserved characters escaped for the quoting and
# then for the string value.
set(tw_exec "${tw_program_folder}/TW_V21")
string(REPLACE "\\" "\\\\" tw_exec "${tw_exec}")
string(REPLACE "\"" "\\\"" tw_exec "${tw_exec}")
string(REPLACE "`" "\\`" tw_exec "${tw_exec}")
string(REPLACE "$" "\\$" tw_exec "${tw_exec}")
string(REPLACE "\\" "\\\\" tw_exec "${tw_exec}")
string(REPLACE "%" "%%" tw_exec "${tw_exec}")
# Made in a folder of its own per destination, so that installs into two prefixes may run at once.
string(MD5 tw_destination "$ENV{DESTDIR}${tw_prefix}")
set(tw_work "${TW_INSTALL_WORK}/${tw_destination}")
file(MAKE_DIRECTORY "${tw_work}")
file(WRITE "${tw_work}/tarnwick-3d-pro.desktop" "[Desktop Entry]
Type=Application
Name=Tarnwick 3D Pro
Comment=Design cabinets and furniture
Exec=\"${tw_exec}\"
Terminal=false
Categories=Graphics;Engineering;
")
file(INSTALL DESTINATION "${tw_prefix}/share/applications" TYPE FILE
     FILES "${tw_work}/tarnwick-3d-pro.desktop")

# The installed files as the install manifest lists them, without a staging DESTDIR.
set(tw_files)
foreach(tw_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
    string(LENGTH "$ENV{DESTDIR}" tw_length)
    string(SUBSTRING "${tw_file}" 0 ${tw_length} tw_head)
    if(tw_head STREQUAL "$ENV{DESTDIR}")
      string(SUBSTRING "${tw_file}" ${tw_length} -1 tw_file)
    endif()
  endif()
  cmake_path(SET tw_file NORMALIZE "${tw_file}")
  list(APPEND tw_files "${tw_file}")
endforeach()
list(REMOVE_DUPLICATES tw_files)

# The product's own folders: the program folder and those below it that hold installed files; the
# uninstaller removes them once they are empty.
set(tw_folders "${tw_program_folder}")
string(LENGTH "${tw_program_folder}/" tw_length)
foreach(tw_file IN LISTS tw_files)
  cmake_path(GET tw_file PARENT_PATH tw_parent)
  while(TRUE)
    string(SUBSTRING "${tw_parent}" 0 ${tw_length} tw_head)
    if(NOT tw_head STREQUAL "${tw_program_folder}/")
      break()
    endif()
    list(APPEND tw_folders "${tw_parent}")
    cmake_path(GET tw_parent PARENT_PATH tw_parent)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES tw_folders)

function(tw_json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(tw_json_array out)
  set(items)
  foreach(item IN LISTS ARGN)
    tw_json_string(quoted "${item}")
    list(APPEND items "    ${quoted}")
  endforeach()
  list(JOIN items ",\n" joined)
  set(${out} "[\n${joined}\n  ]" PARENT_SCOPE)
endfunction()

tw_json_string(tw_name "Tarnwick 3D Pro")
tw_json_string(tw_version "${TW_PRODUCT_VERSION}")
tw_json_string(tw_code "${TW_PRODUCT_CODE}")
tw_json_string(tw_location "${tw_prefix}")
tw_json_string(tw_command "${tw_program_folder}/Uninstall")
tw_json_array(tw_files_json ${tw_files})
tw_json_array(tw_folders_json ${tw_folders})

# The per-system list: the environment overrides the configured folder; a relative folder lies below
# the prefix.
if(DEFINED ENV{TW_PRODUCT_LIST_DIR} AND NOT "$ENV{TW_PRODUCT_LIST_DIR}" STREQUAL "")
  set(tw_list "$ENV{TW_PRODUCT_LIST_DIR}")
elseif(IS_ABSOLUTE "${TW_PRODUCT_LIST_DIR}")
  set(tw_list "${TW_PRODUCT_LIST_DIR}")
else()
  set(tw_list "${tw_prefix}/${TW_PRODUCT_LIST_DIR}")
endif()
set(tw_list "$ENV{DESTDIR}${tw_list}")
set(tw_entry "${tw_list}/${TW_PRODUCT_CODE}.json")
message(STATUS "Registering: ${tw_entry}")
file(MAKE_DIRECTORY "${tw_list}")
file(WRITE "${tw_entry}.part" "{
  \"DisplayName\": ${tw_name},
  \"DisplayVersion\": ${tw_version},
  \"ProductCode\": ${tw_code},
  \"InstallLocation\": ${tw_location},
  \"UninstallCommand\": ${tw_command},
  \"Files\": ${tw_files_json},
  \"Folders\": ${tw_folders_json}
}
")
file(RENAME "${tw_entry}.part" "${tw_entry}")
cmake_policy(POP)

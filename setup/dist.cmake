# The distribution folder (build/dist): the installer and its toolkit library
# (both built there), and every file the installer installs under its
# distribution name: plain copies of the program folder's files, the read-me
# and the Internet shortcut.
add_custom_target(dist ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PB32_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:pb32> ${PB32_DIST_DIR}/pb32.ex_
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PB32_BIN_DIR}/Pb32.hlp ${PB32_DIST_DIR}/pb32.hl_
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PB32_BIN_DIR}/pb32.pbd ${PB32_DIST_DIR}/pb32.pb_
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PB32_BIN_DIR}/Pb32.cnt ${PB32_DIST_DIR}/pb32.cn_
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Number> ${PB32_DIST_DIR}/Number.dl_
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PB32_DIST_ONLY_FILES} ${PB32_DIST_DIR}
  COMMENT "Laying out the distribution folder")
add_dependencies(dist pb32 Number program_folder SetUp_Pb SetupKit)

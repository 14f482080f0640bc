# Builds the two layer probes: the allowed one must build, the other must fail
# for the one reason that the windows header is out of the model's reach.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layer_probe_allowed
  RESULT_VARIABLE allowed OUTPUT_VARIABLE allowed_out ERROR_VARIABLE allowed_out)
if(NOT allowed EQUAL 0)
  message(FATAL_ERROR "the allowed include did not build:\n${allowed_out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layer_probe_against_grain
  RESULT_VARIABLE against OUTPUT_VARIABLE against_out ERROR_VARIABLE against_out)
if(against EQUAL 0)
  message(FATAL_ERROR "the model reached a windows header: the layers are not guarded")
endif()
if(NOT against_out MATCHES "windows/program\\.h: No such file or directory")
  message(FATAL_ERROR "the probe failed for another reason:\n${against_out}")
endif()
message(STATUS "layers guarded: model cannot include windows/program.h")

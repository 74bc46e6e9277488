# Run after the LV2 bundle's Turtle files are generated: cmake -DTTL=<dsp.ttl> -P FixLv2ScalePoints.cmake
if(NOT EXISTS "${TTL}")
    message(FATAL_ERROR "No such Turtle file: ${TTL}")
endif()

execute_process(
    COMMAND awk -f "${CMAKE_CURRENT_LIST_DIR}/lv2-scale-points.awk" "${TTL}"
    OUTPUT_FILE "${TTL}.fixed"
    RESULT_VARIABLE result)

if(NOT result EQUAL 0)
    file(REMOVE "${TTL}.fixed")
    message(FATAL_ERROR "Could not rewrite the scale points of ${TTL}")
endif()

file(RENAME "${TTL}.fixed" "${TTL}")

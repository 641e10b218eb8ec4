# Named constants generated from the two id tables at configure time:
#   "protocol/CFLOperationIds.h"  OP_<operationName> per operation-table entry
#   "sdk/Src/PavoCmdIds.h"        PAVO_CMD_<name> per command-catalogue entry,
#                                 with PavoCmdOf<Record> for a record class
#                                 that serves one command id.
# Both land in ${TOLVA_GENERATED_DIR}, which is on the include path; editing a
# table re-runs the configure step.

set(TOLVA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Writes content to path only when it differs, so unchanged names rebuild nothing.
function(tolva_write_if_changed path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

function(tolva_generate_operation_ids)
  set(table ${CMAKE_SOURCE_DIR}/protocol/CFLOperationTable.cpp)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[ \t]*{[0-9]+, \"[A-Za-z_][A-Za-z0-9_]*\"},")
  list(LENGTH lines count)
  if(NOT count EQUAL 493)
    message(FATAL_ERROR "protocol/CFLOperationTable.cpp: ${count} operation entries read, 493 expected")
  endif()
  set(body "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*{([0-9]+), \"([A-Za-z0-9_]+)\"},.*" "\\1;\\2" pair "${line}")
    list(GET pair 0 code)
    list(GET pair 1 name)
    string(APPEND body "    OP_${name} = ${code},\n")
  endforeach()
  tolva_write_if_changed(${TOLVA_GENERATED_DIR}/protocol/CFLOperationIds.h
"#pragma once
// Generated from protocol/CFLOperationTable.cpp; edit the table, not this file.

enum CFLOperationId : int {
${body}};
")
endfunction()

function(tolva_generate_command_ids)
  set(table ${CMAKE_SOURCE_DIR}/sdk/Src/PavoCmdTable.h)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  # Read as one text: the macro's lines end in a backslash, which would join list items.
  file(READ ${table} text)
  string(REGEX MATCHALL "X\\([0-9]+, [A-Za-z_][A-Za-z0-9_]*, [A-Z][A-Z0-9_]*\\)" lines "${text}")
  list(LENGTH lines count)
  if(NOT count EQUAL 450)
    message(FATAL_ERROR "sdk/Src/PavoCmdTable.h: ${count} command entries read, 450 expected")
  endif()
  set(ids "")
  set(classes "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "X\\(([0-9]+), ([A-Za-z0-9_]+), ([A-Z0-9_]+)\\)" "\\1;\\2;\\3" entry "${line}")
    list(GET entry 0 id)
    list(GET entry 1 cls)
    list(GET entry 2 name)
    string(APPEND ids "    PAVO_CMD_${name} = ${id},\n")
    if(DEFINED uses_${cls})
      math(EXPR uses_${cls} "${uses_${cls}} + 1")
    else()
      set(uses_${cls} 1)
      list(APPEND classes ${cls})
    endif()
    set(name_${cls} ${name})
  endforeach()
  set(decls "")
  set(traits "")
  foreach(cls IN LISTS classes)
    string(APPEND decls "class ${cls};\n")
    if(uses_${cls} EQUAL 1)
      string(APPEND traits "template <> struct PavoCmdOf<${cls}> { static constexpr int value = PAVO_CMD_${name_${cls}}; };\n")
    endif()
  endforeach()
  tolva_write_if_changed(${TOLVA_GENERATED_DIR}/sdk/Src/PavoCmdIds.h
"#pragma once
// Generated from sdk/Src/PavoCmdTable.h; edit the table, not this file.

namespace Pavo {

enum PavoCmdId : int {
${ids}};

${decls}
// The command id of a record class. A class that serves several ids has none:
// name the id.
template <class T>
struct PavoCmdOf;
${traits}
} // namespace Pavo
")
endfunction()

tolva_generate_operation_ids()
tolva_generate_command_ids()
include_directories(${TOLVA_GENERATED_DIR})

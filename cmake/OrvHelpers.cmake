# Shared build helpers of the suite.

# orv_string_table(<target> <source.strings> <symbol>)
# Compiles a UTF-8 string-table source (id, English, Japanese) into a C++ table
# named <symbol> and adds it to <target>.
function(orv_string_table target source symbol)
  get_filename_component(src "${source}" ABSOLUTE)
  # One file per target: two targets of a folder sharing one table would
  # otherwise run the same generation at once in a parallel build.
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${symbol}_${target}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND orv_rcgen "${src}" "${out}" "${symbol}"
    DEPENDS orv_rcgen "${src}"
    COMMENT "String table ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# orv_merged_string_table(<target> <symbol> <files...>): one string table
# made of several files (each group of a program keeps its own strings), so
# that groups added side by side never edit one file.
function(orv_merged_string_table target symbol)
  set(merged "")
  foreach(f ${ARGN})
    file(READ "${f}" text)
    string(APPEND merged "${text}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${f}")
  endforeach()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.strings")
  file(WRITE "${out}.tmp" "${merged}")
  configure_file("${out}.tmp" "${out}" COPYONLY)
  orv_string_table(${target} "${out}" ${symbol})
endfunction()

# orv_variant_string_files(<dir> <groups> <variant> <variants-regex> <var>):
# the string files of a program's groups for one of its builds:
# resources/<Name>.strings serve every build, resources/<Name><variant>.strings
# (variant one of the regex's alternatives) that build alone.
function(orv_variant_string_files dir groups variant variants var)
  set(files)
  foreach(g ${groups})
    file(GLOB g_strings CONFIGURE_DEPENDS ${dir}/${g}/resources/*.strings)
    foreach(f ${g_strings})
      if(f MATCHES "(${variants})\\.strings$")
        if(CMAKE_MATCH_1 STREQUAL variant)
          list(APPEND files ${f})
        endif()
      else()
        list(APPEND files ${f})
      endif()
    endforeach()
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# orv_program_groups(<dir> <var>): the role folders of a program (app/,
# document/, views/, dialogs/ ...): every subfolder but tests/ and those
# named after the call.
function(orv_program_groups dir var)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
  set(groups)
  foreach(e ${entries})
    if(IS_DIRECTORY "${dir}/${e}" AND NOT e STREQUAL "tests" AND NOT e IN_LIST ARGN)
      list(APPEND groups ${e})
    endif()
  endforeach()
  list(SORT groups)
  set(${var} ${groups} PARENT_SCOPE)
endfunction()

# orv_add_tests(<name> [CUSTOM_MAIN] [GUI] [LIBS <libs...>] SOURCES <files...>)
# One GoogleTest program for a subsystem's tests folder; its tests are run by CTest.
# CUSTOM_MAIN: the sources bring their own main().
# GUI: tests that build real windows. The harness main of platform/ui starts
# an X server of the test's own (Xvfb), so GUI tests run in parallel without
# meeting, and leaves a screenshot of a failed test in the test binary
# folder; the leak checker skips the leaks of the toolkit's libraries listed
# in cmake/lsan-gui.supp. A GUI program is also run whole, in one process
# (test <name>.OneProcess, label one-process).
# ORV_TEST_GRANULARITY: "test" gives every GoogleTest test a process of its
# own (a test that leans on another's leftovers shows); "program" runs each
# test program whole, once, which is what CI does to stay fast (every test
# still runs, and state leaking between tests shows).
# ORV_UNITY_TESTS: each test program's files are compiled a few at a time
# in one translation unit, so the test framework's headers and the templates
# every file instantiates are compiled once per batch, not once per file.
# Off by default: with the rules below few files share a batch, and the
# batches saved under a fifth of the test files' compile time.
option(ORV_UNITY_TESTS "Compile the files of each test program in batches (unity build)" OFF)
set(ORV_UNITY_BATCH_SIZE 8 CACHE STRING "Test files per batch of a unity build")

# orv_unity_names(<file> <defined> <used> <directives>): what a test file
# brings into a batch and what it looks up there. <defined>: the names it
# defines at file scope (functions, variables, types and aliases at the start
# of a line, as files are formatted, macros, names of using-declarations);
# <used>: every name it or a header of its folder uses unqualified;
# <directives>: its using-directives.
# A name of one file meeting a use in another could be chosen in place of the
# other file's own helper or of a function of a header, quietly when it is a
# better overload; a using-directive reaches into every later file.
function(orv_unity_names file defined used directives)
  file(STRINGS "${file}" lines REGEX
       "^(#define[ \t]|struct |class |enum |using |[A-Za-z_][^(=;]*[ \t*&][A-Za-z_][A-Za-z0-9_]*[ \t]*[({=\[])")
  set(names)
  set(declared)
  set(dirs)
  foreach(line IN LISTS lines)
    if(line MATCHES "^using namespace ([A-Za-z0-9_:]+)")
      list(APPEND dirs ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using [A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*)$")
      # The same using-declaration in two files is harmless.
      list(APPEND declared ${CMAKE_MATCH_1})
    elseif(line MATCHES "^#define[ \t]+([A-Za-z_][A-Za-z0-9_]*)"
       OR line MATCHES "^(struct|class|enum class|enum|using) +([A-Za-z_][A-Za-z0-9_]*)")
      if(CMAKE_MATCH_2)
        list(APPEND names ${CMAKE_MATCH_2})
      else()
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    elseif(NOT line MATCHES "^namespace"
           AND line MATCHES "^[A-Za-z_][^(=;]*[ \t*&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*[({=\[]")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT dirs)
  list(REMOVE_DUPLICATES dirs)
  file(READ "${file}" text)
  # A header of the file's own folder is read with it: the names it defines
  # or uses meet the other files of the batch as the file's own would.
  get_filename_component(folder "${file}" DIRECTORY)
  string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" header "${include}")
    if(EXISTS "${folder}/${header}")
      file(READ "${folder}/${header}" header_text)
      string(APPEND text "\n${header_text}")
    endif()
  endforeach()
  # A bracket in a list item joins it with the items after it.
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  string(REGEX MATCHALL "[^.>:A-Za-z0-9_][A-Za-z_][A-Za-z0-9_]*" uses "${text}")
  list(TRANSFORM uses REPLACE "^[^A-Za-z_]*([A-Za-z_][A-Za-z0-9_]*)$" "\\1")
  list(FILTER uses INCLUDE REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
  list(REMOVE_DUPLICATES uses)
  if(declared)
    list(REMOVE_ITEM uses ${declared})
  endif()
  set(${defined} ${names} PARENT_SCOPE)
  set(${used} ${uses} PARENT_SCOPE)
  string(JOIN "," dirs_text ${dirs})
  set(${directives} "${dirs_text}" PARENT_SCOPE)
endfunction()

# orv_unity_batches(<target> <sources...>): puts the test sources of a
# target in batches of up to ORV_UNITY_BATCH_SIZE files: each file joins the
# first batch that has room and shares none of its names. Sources of other
# kinds (string tables) stay files of their own.
function(orv_unity_batches target)
  set(batches 0)
  foreach(src ${ARGN})
    get_filename_component(abs "${src}" ABSOLUTE)
    if(NOT abs MATCHES "\\.cpp$")
      continue()
    endif()
    orv_unity_names("${abs}" names calls dirs)
    set(chosen "")
    foreach(b RANGE ${batches})
      if(b EQUAL batches)
        break()
      endif()
      list(LENGTH files_${b} count)
      if(count LESS ORV_UNITY_BATCH_SIZE AND dirs STREQUAL "${dirs_${b}}")
        # The batch's files have the same using-directives as this one; no
        # name this file defines is defined or used there, and no name it
        # uses is defined there.
        set(clash FALSE)
        foreach(n IN LISTS names)
          if(n IN_LIST names_${b} OR n IN_LIST calls_${b})
            set(clash TRUE)
            break()
          endif()
        endforeach()
        if(NOT clash)
          foreach(n IN LISTS calls)
            if(n IN_LIST names_${b})
              set(clash TRUE)
              break()
            endif()
          endforeach()
        endif()
        if(NOT clash)
          set(chosen ${b})
          break()
        endif()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      set(chosen ${batches})
      set(dirs_${chosen} "${dirs}")
      math(EXPR batches "${batches} + 1")
    endif()
    list(APPEND files_${chosen} "${abs}")
    list(APPEND names_${chosen} ${names})
    list(APPEND calls_${chosen} ${calls})
    # A source two programs of a folder share keeps the batch the last one
    # gave it; shared sources are listed first, so both give it the same.
    set_property(SOURCE "${abs}" PROPERTY UNITY_GROUP "${target}_${chosen}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes an included test file for a header and warns of every test
  # whose fixture sits in the file's anonymous namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

set(ORV_TEST_GRANULARITY "test" CACHE STRING "CTest runs each test (test) or each test program whole (program)")
set_property(CACHE ORV_TEST_GRANULARITY PROPERTY STRINGS test program)
function(orv_add_tests name)
  if(NOT ORV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "CUSTOM_MAIN;GUI" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ORV_UNITY_TESTS)
    orv_unity_batches(${name} ${ARG_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
  set(extra_properties "")
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE OrvGuiTest)
    # A window test that waits for an event that never comes fails in time.
    set(extra_properties TIMEOUT 180)
  elseif(NOT ARG_CUSTOM_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    ORV_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/testdata"
    ORV_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  # The tests' environment comes through env(1) in front of the program: a
  # list of variables does not survive the test discovery's properties.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;ORV_LANGUAGE=en;ORV_TEST_BINARY_DIR=${CMAKE_CURRENT_BINARY_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
  set(environment ORV_LANGUAGE=en ORV_TEST_BINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp)
  if(ORV_TEST_GRANULARITY STREQUAL "program")
    if(NOT ARG_GUI)
      add_test(NAME ${name} COMMAND /usr/bin/env ${environment} $<TARGET_FILE:${name}>)
    endif()
  # Listing a sanitized GUI program's tests takes seconds, longer on a loaded
  # machine: the default of 5 s made whole programs vanish from a run.
  elseif(extra_properties)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ${extra_properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
  endif()
  if(ARG_GUI)
    # The whole program once more in a single process, as a user's session
    # runs its windows: state that one window test leaves behind (focus,
    # pointer, open windows) shows in the next. ctest -LE one-process skips it.
    add_test(NAME ${name}.OneProcess COMMAND /usr/bin/env ${environment} $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.OneProcess PROPERTIES TIMEOUT 900 LABELS one-process)
  endif()
endfunction()

# Run at install time, once the prefix is known: writes the desktop entry
# whose Exec names the program where this install puts it.
# Expects QUIZ_ENTRY_TEMPLATE, QUIZ_ENTRY_OUTPUT, QUIZ_DESKTOP_ID and
# QUIZ_BINDIR (relative to the prefix, or absolute).

# Exec is a command line, so a path with a character that the desktop would
# read as a separator, quote or shell character is quoted and escaped: first
# as one argument, then as a desktop entry string, and % is doubled since it
# starts a field code.
function(quiz_desktop_exec path out)
    string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127
           control_characters)
    if(path MATCHES "[${control_characters}]")
        message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a control character: ${path}")
    endif()
    set(exec "${path}")
    if(exec MATCHES "[ \"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
    set(${out} "${exec}" PARENT_SCOPE)
endfunction()

# A relative prefix is taken from the working directory, as the install
# itself takes it.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
get_filename_component(bindir "${QUIZ_BINDIR}" ABSOLUTE BASE_DIR "${prefix}")
quiz_desktop_exec("${bindir}/tamblewick-quiz" QUIZ_DESKTOP_EXEC)
configure_file("${QUIZ_ENTRY_TEMPLATE}" "${QUIZ_ENTRY_OUTPUT}" @ONLY)

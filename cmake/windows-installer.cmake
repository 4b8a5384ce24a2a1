# What the Windows downloads share: the plain-text readme and licence that
# go beside the program in the zip and in the installer, and the installer
# itself (packaging/windows/installer.nsi, made by makensis).

# Notepad before Windows 10 shows a text without carriage returns as one line.
function(pyrolune_windows_licence output)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${output} @ONLY NEWLINE_STYLE CRLF)
endfunction()

# pyrolune_windows_readme(OUTPUT BITS RUNS_ON): the readme of one
# architecture, "32-bit" or "64-bit", which runs on the systems RUNS_ON names.
function(pyrolune_windows_readme output bits runs_on)
  set(PYROLUNE_WINDOWS_BITS ${bits})
  set(PYROLUNE_WINDOWS_RUNS_ON ${runs_on})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${output}
    @ONLY NEWLINE_STYLE CRLF)
endfunction()

# pyrolune_windows_installer(NAME OUTPUT STUB EXE README LICENSE): the target
# NAME, built by default, that makes the installer OUTPUT of EXE and the two
# texts; STUB is the installer's own kind of program, amd64-unicode for
# 64-bit Windows, x86-unicode for 32-bit. It takes a tenth of a second, so it
# is made at every build, after whatever makes EXE.
function(pyrolune_windows_installer name output stub exe readme license)
  find_program(PYROLUNE_MAKENSIS makensis REQUIRED)
  add_custom_target(${name} ALL
    COMMAND ${PYROLUNE_MAKENSIS} -V2 -NOCD -DVERSION=${PROJECT_VERSION} -DTARGET=${stub}
      -DEXE=${exe} -DREADME=${readme} -DLICENSE=${license}
      -DICON=${PROJECT_SOURCE_DIR}/app/icon/pyrolune.ico -DOUTFILE=${output}
      ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
    BYPRODUCTS ${output}
    COMMENT "Making the installer ${output}"
    VERBATIM)
endfunction()

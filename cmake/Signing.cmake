# Authenticode signing of the Windows files that ship: both add-ins and the installer.
# build.sh passes the PKCS#12 file from KELVARAN_SIGNING_CERTIFICATE; its password is read
# from KELVARAN_SIGNING_PASSWORD at build time and never stored in the tree. Empty: unsigned,
# the default.
set(KELVARAN_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "PKCS#12 file to sign the add-ins and the installer with; empty for unsigned files")

# Signs target's file in place right after it is linked, so that the installer, built after
# the add-ins, carries them signed.
function(kelvaran_sign_after_link target)
  if(NOT KELVARAN_SIGNING_CERTIFICATE)
    return()
  endif()
  find_program(KELVARAN_OSSLSIGNCODE osslsigncode REQUIRED)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PROJECT_SOURCE_DIR}/tools/sign_file.sh ${KELVARAN_SIGNING_CERTIFICATE} $<TARGET_FILE:${target}>
    VERBATIM)
  # Another certificate in the same file signs again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${KELVARAN_SIGNING_CERTIFICATE})
endfunction()

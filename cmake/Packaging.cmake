# Install rules and the Debian package (cpack -G DEB, see scripts/package.sh).
#
# Installed layout, under the prefix (/usr in the package):
#   libexec/korvel/                             the program folder: korvel, korvel-sheet-reader
#                                               and korvel-scan-reader, which it starts beside itself
#   bin/korvel                                  a link to libexec/korvel/korvel
#   share/korvel/templates/*.fr3                the report templates
#   share/applications/<id>.desktop             the menu entry
#   share/metainfo/<id>.metainfo.xml            the software-centre entry
#   share/icons/hicolor/{scalable,N x N}/apps/  the icon, SVG and PNG
#   share/man/man1/korvel.1.gz, share/doc/korvel/
#   share/doc/korvel/kilavuz/                   "Kullanım Kılavuzu", which the program shows

# The AppStream id names the desktop entry and the metainfo; the address is
# where the screenshots of docs/ are published.
set(KORVEL_APP_ID io.github.korvel.korvel)
set(KORVEL_PROJECT_URL https://github.com/korvel/korvel CACHE STRING "Home page of the project")
set(KORVEL_SCREENSHOT_URL https://raw.githubusercontent.com/korvel/korvel/main/docs
  CACHE STRING "Address of the folder that holds the screenshots of docs/")
set(KORVEL_MAINTAINER "KORVEL maintainers <maintainers@users.noreply.c-seed-c8254219.example>")
set(korvel_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(korvel_generated ${PROJECT_BINARY_DIR}/packaging)

# A release's version lives in three places that must agree.
file(STRINGS ${korvel_packaging}/changelog korvel_changelog_head LIMIT_COUNT 1)
file(READ ${korvel_packaging}/korvel.metainfo.xml.in korvel_metainfo)
if(NOT korvel_changelog_head MATCHES "^korvel \\(${PROJECT_VERSION}\\) "
   OR NOT korvel_metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/changelog and packaging/korvel.metainfo.xml.in need an entry "
                      "for version ${PROJECT_VERSION}, the project's version")
endif()

# The program finds its installed templates relative to its own folder.
set(KORVEL_PROGRAM_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/korvel)
file(RELATIVE_PATH korvel_templates_from_program /${KORVEL_PROGRAM_INSTALL_DIR} /${KORVEL_TEMPLATE_INSTALL_DIR})
target_compile_definitions(korvel_report PRIVATE KORVEL_INSTALLED_TEMPLATES="${korvel_templates_from_program}")

configure_file(${korvel_packaging}/korvel.desktop.in ${korvel_generated}/${KORVEL_APP_ID}.desktop COPYONLY)
configure_file(${korvel_packaging}/korvel.metainfo.xml.in ${korvel_generated}/${KORVEL_APP_ID}.metainfo.xml @ONLY)
file(RELATIVE_PATH korvel_program_from_bin /${CMAKE_INSTALL_BINDIR} /${KORVEL_PROGRAM_INSTALL_DIR}/korvel)
file(CREATE_LINK ${korvel_program_from_bin} ${korvel_generated}/korvel SYMBOLIC)

# PNG icons rendered from the one SVG; man page and changelog compressed as
# Debian wants them (-n: no name or time stamp, so the package is reproducible).
find_program(KORVEL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(KORVEL_GZIP gzip REQUIRED)
set(korvel_icon_sizes 48 128 256)
set(korvel_packaging_outputs)
foreach(size IN LISTS korvel_icon_sizes)
  set(png ${korvel_generated}/icons/${size}x${size}/korvel.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${korvel_generated}/icons/${size}x${size}
    COMMAND ${KORVEL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${korvel_packaging}/korvel.svg
    DEPENDS ${korvel_packaging}/korvel.svg VERBATIM)
  list(APPEND korvel_packaging_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
foreach(file korvel.1 changelog)
  add_custom_command(OUTPUT ${korvel_generated}/${file}.gz
    COMMAND ${KORVEL_GZIP} -9nc ${korvel_packaging}/${file} > ${korvel_generated}/${file}.gz
    DEPENDS ${korvel_packaging}/${file})
  list(APPEND korvel_packaging_outputs ${korvel_generated}/${file}.gz)
endforeach()
add_custom_target(korvel_packaging_files ALL DEPENDS ${korvel_packaging_outputs})

# Debian's hardening: every symbol bound at start-up, then the relocations read-only.
foreach(program korvel korvel_sheet_reader korvel_scan_reader)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()

install(TARGETS korvel korvel_sheet_reader korvel_scan_reader RUNTIME DESTINATION ${KORVEL_PROGRAM_INSTALL_DIR})
install(FILES ${korvel_generated}/korvel DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${korvel_template_files} DESTINATION ${KORVEL_TEMPLATE_INSTALL_DIR})
install(FILES ${korvel_generated}/${KORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${korvel_generated}/${KORVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${korvel_packaging}/korvel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${korvel_generated}/korvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${korvel_packaging}/copyright ${korvel_generated}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvel)
foreach(file IN LISTS korvel_guide_files)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/guide/${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvel/kilavuz/${folder})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "KORVEL")
set(CPACK_PACKAGE_CONTACT "${KORVEL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVEL_PROJECT_URL}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Depends: what dpkg-shlibdeps finds the executable linked against, plus the Qt
# plugins it loads at run time: the SQLite driver and the X11 platform.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
# Question documents go through LibreOffice Writer, prints through CUPS; the
# templates ask for Arial (Liberation Sans), the picture list for Calibri (Carlito)
# and a handwriting face (URW's Z003).
# A school server is reached through Qt's PostgreSQL driver; the menu entry's
# "Kullanım Kılavuzu" opens the guide with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libreoffice-writer-nogui | libreoffice-writer, cups, xdg-utils, libqt6sql6-psql, fonts-liberation2, fonts-crosextra-carlito, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ortak sınav salon dağıtımı ve sınav evrakı")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "KORVEL, bir ortaöğretim okulunun ortak yazılı sınavları için masaüstü
programıdır. Öğrencileri E-Okul dışa aktarımlarından alır, birçok sınıfın
öğrencisini sınav salonlarına yerleştirir ve sınav günü gereken kapı
listelerini, oturma planlarını, kontrol listelerini ve sınav kâğıtlarını
yazdırır.")
include(CPack)

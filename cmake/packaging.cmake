# The Debian package: cpack -G DEB (or cpack, DEB being the only generator) in the build folder
# makes zorvex_VERSION_ARCH.deb from what cmake --install puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvex)
set(CPACK_PACKAGE_VENDOR Zorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "charts of measured antenna radiation patterns")
# The long description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Rondax draws measured radiation patterns on half-disc polar charts (.awh
chart documents), Quadrx the same traces on Cartesian charts (.awr chart
documents); both read PDT measurement files and text columns, and export
charts as metafiles, record files, SVG, PDF and PNG pictures, from the window
or from the command line. Bincvt converts PDT measurement files to text, and
zxdump prints what the readers see in any of these files as JSON.")
set(ZORVEX_PACKAGE_MAINTAINER "Zorvex developers <dev@zorvex.io>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVEX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries the programs link are found by dpkg-shlibdeps. What it cannot see: the faces the
# charts name stand in for the Windows ones (MS Mincho/Gothic -> IPA, Arial/Times/Courier ->
# Liberation) and must be there for the exports to come out as they do; IPAex is only offered in
# the font lists. The Qt platforms the programs use, xcb for the windows and offscreen for the
# command line, are plugins of libqt6gui6, which the libraries already bring (qt6-qpa-plugins holds
# only vnc and tuio). Native Wayland is optional (Qt falls back to xcb), and the programs load no
# Qt translations yet: both are only suggested.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipaexfont")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland, qt6-translations-l10n")

# No maintainer scripts: dpkg's file triggers of desktop-file-utils (/usr/share/applications),
# shared-mime-info (/usr/share/mime/packages), hicolor-icon-theme (/usr/share/icons/hicolor) and
# man-db (/usr/share/man) refresh their caches whenever a package adds or removes files there.

include(CPack)

# Reading Qt's headers (and GoogleTest's in the tests) is most of the time
# each source takes to compile, so they are compiled once per build into a
# precompiled header: one for the libraries and programs, one for the tests.
# Each is made by a target of its own that carries only the compile
# definitions every user of it has too (clang refuses a header made with a
# definition the user lacks), and every other target reuses it.
option(DICT_PRECOMPILE_HEADERS "Compile the Qt and GoogleTest headers once per build" ON)

set(DICT_PCH_QT
  <QAction> <QApplication> <QByteArray> <QColor> <QComboBox> <QCoreApplication>
  <QDateTime> <QDir> <QElapsedTimer> <QEvent> <QFile> <QFileInfo> <QFont>
  <QGuiApplication> <QHash> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QList>
  <QLoggingCategory> <QMouseEvent> <QObject> <QPainter> <QPixmap>
  <QPlainTextEdit> <QPointer> <QPushButton> <QRegularExpression> <QString>
  <QStringList> <QTextDocument> <QTextEdit> <QTimer> <QToolBar> <QUrl> <QWidget>
  <algorithm> <functional> <memory> <optional> <string> <utility> <vector>)
set(DICT_PCH_TESTS ${DICT_PCH_QT}
  <QProcess> <QSignalSpy> <QTemporaryDir> <QTest> <gtest/gtest.h>)

# dict_precompiled_header(<qt|tests> <library>...): the target that makes
# that header, with the libraries whose definitions its users share. Qt's test
# library defines the folder it is used in, so the tests' header is made in
# the tests' folder.
function(dict_precompiled_header kind)
  if(DICT_PRECOMPILE_HEADERS)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/precompiled/empty.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// The precompiled header's own target.\n")
    add_library(dict_pch_${kind} STATIC "${source}")
    target_link_libraries(dict_pch_${kind} PRIVATE ${ARGN})
    string(TOUPPER "${kind}" upper)
    target_precompile_headers(dict_pch_${kind} PRIVATE ${DICT_PCH_${upper}})
    set_target_properties(dict_pch_${kind} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endfunction()
dict_precompiled_header(qt Qt6::Widgets)

# dict_precompiled(<qt|tests> <target>...): the targets reuse that header.
function(dict_precompiled kind)
  if(DICT_PRECOMPILE_HEADERS)
    foreach(target IN LISTS ARGN)
      target_precompile_headers(${target} REUSE_FROM dict_pch_${kind})
    endforeach()
  endif()
endfunction()

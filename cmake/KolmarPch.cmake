# Precompiled headers: the Qt headers and the framework's headers that most files of
# a level include, parsed once per level instead of once per file. Each level lists
# only what its layers may include, so that a library's files still reach nothing
# of a higher layer.
set(KOLMARX_PCH_CORE
  <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QSet> <QVariant> <QDate> <QDateTime>
  <QDir> <QFile> <QFileInfo> <QObject> <QRegularExpression> <QTextStream>
  <algorithm> <functional> <memory> <optional> <vector>
  [["system/core/runtime/SYS_Error.h"]] [["system/core/runtime/SYS_Global.h"]] [["system/core/numbers_dates/Currency.h"]])
set(KOLMARX_PCH_DATA ${KOLMARX_PCH_CORE}
  [["system/data/connection/SYS_ConnectionForm.h"]] [["system/data/records/SYS_RecordRoutines.h"]] [["system/data/datasets/SYS_DataSet.h"]])
set(KOLMARX_PCH_UI ${KOLMARX_PCH_DATA}
  <QWidget> <QApplication> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox> <QVBoxLayout>
  <QHBoxLayout> <QGridLayout> <QAction> <QMenu> <QScrollArea> <QToolButton> <QRadioButton>)
# The shell and the modules: the framework's windows they are built of.
set(KOLMARX_PCH_MODULE ${KOLMARX_PCH_UI}
  [["system/ui/editors/SYS_DBEditors.h"]] [["system/ui/editors/SYS_FormLayout.h"]]
  [["system/ui/overview/SYS_PrehladGridForm.h"]] [["system/ui/overview/SYS_Grid.h"]])
set(KOLMARX_PCH_TEST ${KOLMARX_PCH_MODULE}
  <gtest/gtest.h> <QTest> <QTemporaryDir> [["support/QStringPrint.h"]] [["support/ClientSession.h"]])

# kolmar_precompile(<target> <level or target>): the precompiled headers of a level
# (CORE, DATA, UI, MODULE, TEST), or those of another target with the same
# compile flags, reused rather than compiled again.
function(kolmar_precompile target level)
  if(DEFINED KOLMARX_PCH_${level})
    target_precompile_headers(${target} PRIVATE ${KOLMARX_PCH_${level}})
  else()
    target_precompile_headers(${target} REUSE_FROM ${level})
  endif()
endfunction()

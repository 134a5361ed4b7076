/*
 * Holds what the file exchange dialogs share: the direction and file parameters, their starting
 * values and the choice of a path. A derived constructor passes its name, title and file name,
 * adds fields of its own and then calls Rozloz, which lays out the rows and finishes with
 * PridajTlacidlo.
 */
#include "codelists/FNC_ExpImpSuborForm.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QDir>
#include <QGridLayout>
#include <QPushButton>

TFNC_ExpImpSuborForm::TFNC_ExpImpSuborForm(const QString& sNazov, const QString& sTitul, const QString& sSubor)
    : sSubor(sSubor) {
  setObjectName(sNazov);
  setWindowTitle(sTitul);
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("SMER"), TFieldType::String, 1);
  tblParams.AddField(QStringLiteral("SUBOR"), TFieldType::String, 1000);
}

void TFNC_ExpImpSuborForm::PridajTlacidlo(TSYS_FormLayout& layout) {
  auto* pSubor = new QPushButton(QStringLiteral("..."), PanelClient);
  pSubor->setObjectName(QStringLiteral("btnSubor"));
  connect(pSubor, &QPushButton::clicked, this, &TFNC_ExpImpSuborForm::btnSuborClick);
  // Row 1 counts from zero, so the button joins the file's row, which Rozloz lays out second.
  layout.Layout()->addWidget(pSubor, 1, layout.Layout()->columnCount());
}

bool TFNC_ExpImpSuborForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  tblParams.FieldByName(QStringLiteral("SMER")).SetAsString(QStringLiteral("E"));
  tblParams.FieldByName(QStringLiteral("SUBOR")).SetAsString(QDir::home().filePath(sSubor));
  return true;
}

void TFNC_ExpImpSuborForm::btnSuborClick() {
  TSYS_Field& subor = tblParams.FieldByName(QStringLiteral("SUBOR"));
  const bool bImport = tblParams.FieldByName(QStringLiteral("SMER")).AsString() == QLatin1String("I");
  const QString sPripona = Pripona();
  // arg() replaces each %1 in one call: "xml" gives "XML súbory (*.XML)|*.XML". The save dialog
  // gets the extension unchanged, as Pripona() returned it.
  const QString sFilter = QStringLiteral("%1 súbory (*.%1)|*.%1").arg(sPripona.toUpper());
  const QString s = bImport ? SYS_Prompter().OpenFileName(windowTitle(), subor.AsString(), sFilter)
                            : SYS_Prompter().SaveFileName(windowTitle(), subor.AsString(), sFilter, sPripona);
  if (!s.isEmpty())
    subor.SetAsString(s);
}

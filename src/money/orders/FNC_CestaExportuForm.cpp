/*
 * Builds the folder row that the export dialogs share and carries the folder from the remembered
 * value to the parameters. The edit is a plain widget, not bound to tblParams, so CESTA gets its
 * value only when FBeforeOK has accepted the text. The constructor leaves pKlient open at its end
 * for a descendant's controls, and FInit hands the descendant the payer bank through FKodBanky.
 */
#include "money/orders/FNC_CestaExportuForm.h"

#include "money/orders/SLU_CestaExportu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_CestaExportuForm::TFNC_CestaExportuForm() {
  btnCancel->setText(QStringLiteral("Skonči"));
  tblParams.AddField(QStringLiteral("CESTA"), TFieldType::String, 500);
  pKlient = new QVBoxLayout(PanelClient);
  auto* pPopis = new QLabel(QStringLiteral("Cesta pre export"), PanelClient);
  auto* pRiadok = new QHBoxLayout;
  edtCesta = new QLineEdit(PanelClient);
  edtCesta->setObjectName(QStringLiteral("edtCesta"));
  pPopis->setBuddy(edtCesta);
  auto* btnCesta = new QPushButton(QStringLiteral("..."), PanelClient);
  btnCesta->setObjectName(QStringLiteral("btnCesta"));
  btnCesta->setFixedWidth(btnCesta->sizeHint().height());
  pRiadok->addWidget(edtCesta);
  pRiadok->addWidget(btnCesta);
  pKlient->addWidget(pPopis);
  pKlient->addLayout(pRiadok);
  connect(btnCesta, &QPushButton::clicked, this, [this] { edtCestaButtonClick(); });
  resize(480, 150);
}

bool TFNC_CestaExportuForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // The first positive id counts as the marked order: {0, 12, 15} gives 12. With none, Nacitaj is
  // asked with 0.
  int nPrikaz = 0;
  for (int n : aSubjekty)
    if (n > 0) {
      nPrikaz = n;
      break;
    }
  try {
    const TSLU_CestaExportu::TPociatok p = TSLU_CestaExportu::Nacitaj(nPrikaz);
    // The descendant's constructor has finished by now, so its override can use its own controls.
    // An exception it throws is reported below like a failed read.
    FKodBanky(p.sKodBanky);
    edtCesta->setText(p.sCesta.isEmpty() ? QDir::homePath() : p.sCesta);
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri inicializácií funkcie !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TFNC_CestaExportuForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  const QString sCesta = edtCesta->text().trimmed();
  // isDir is false for a missing path and also for an existing plain file, so both are refused;
  // the folder is not created here.
  if (sCesta.isEmpty() || !QFileInfo(sCesta).isDir()) {
    SYS_Error->SetFail(QStringLiteral("Neplatná cesta pre export !"));
    return false;
  }
  tblParams.FieldByName(QStringLiteral("CESTA")).SetAsString(sCesta);
  return true;
}

void TFNC_CestaExportuForm::edtCestaButtonClick() {
  const QString s = SYS_Prompter().FolderName(QStringLiteral("Výber adresára"), edtCesta->text());
  // An empty answer from the picker keeps the folder already entered.
  if (!s.isEmpty())
    edtCesta->setText(s);
}

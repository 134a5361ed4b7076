/*
 * Shows the current and the new drawn amounts side by side over the parameter record tblParams and
 * fills both from the advance's row in ksz.zalohy. FInit takes the first marked advance, asks
 * KontrolaOpravy whether it may be corrected, then reads the amounts and decides which new ones
 * can be entered. The dialog itself writes nothing to the database; the entered amounts stay in
 * tblParams.
 */
#include "accounting/documents/FNC_OpravSumaCerpForm.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/documents/UCT_ZalohyPrehlad.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace SYS_Layout;

namespace {

// The order matters: a current amount stands at an even index and its new value right after it.
// FInit counts on these pairs and on the first three columns of its SELECT coming in the same
// order.
const char* const aPolia[] = {"SUMA_CERP", "SUMA_CERP_NOVA", "SUMA_CERP_CM", "SUMA_CERP_CM_NOVA", "SUMA_DPH_CERP",
                              "SUMA_DPH_CERP_NOVA"};

} // namespace

TFNC_OpravSumaCerpForm::TFNC_OpravSumaCerpForm() {
  setObjectName(QStringLiteral("FNC_OpravSumaCerpForm"));
  setWindowTitle(QStringLiteral("Oprava sumy čerpania zo zálohy"));
  btnCancel->setText(QStringLiteral("Skonči"));
  for (const char* s : aPolia)
    tblParams.AddField(QString::fromLatin1(s), TFieldType::Currency).DisplayFormat = QStringLiteral("#,##0.00");
  const QList<QLabel*> aRiadky = Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                                              QStringLiteral("Pomocou nasledovnej funkcie môžete opraviť sumu "
                                                             "čerpania zo zálohy."),
                                              QStringLiteral("Funkciu používajte len na vlastnú zodpovednosť !")});
  aRiadky.first()->setStyleSheet(QStringLiteral("color: red;"));
  auto* pSumy = new QWidget(PanelClient);
  pSumy->setObjectName(QStringLiteral("pnlSumy"));
  PanelClient->layout()->addWidget(pSumy);
  auto* pGrid = new QGridLayout(pSumy);
  pGrid->addWidget(new QLabel(QStringLiteral("Aktuálny stav"), pSumy), 0, 1);
  pGrid->addWidget(new QLabel(QStringLiteral("Nový stav"), pSumy), 0, 3);
  TSYS_FormLayout(pSumy, tblParams)
      .Row("Tuzemská mena:", Calc(QStringLiteral("SUMA_CERP")).ReadOnly().Do(edtSumaCerp), "",
           Calc(QStringLiteral("SUMA_CERP_NOVA")).Do(edtSumaCerpNova))
      .Row("Cudzia mena:", Calc(QStringLiteral("SUMA_CERP_CM")).ReadOnly().Do(edtSumaCerpCM), "",
           Calc(QStringLiteral("SUMA_CERP_CM_NOVA")).Do(edtSumaCerpCMNova))
      .Row("Suma DPH (len v TM):", Calc(QStringLiteral("SUMA_DPH_CERP")).ReadOnly().Do(edtSumaDPHCerp), "",
           Calc(QStringLiteral("SUMA_DPH_CERP_NOVA")).Do(edtSumaDPHCerpNova));
}

bool TFNC_OpravSumaCerpForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  nZaloha = TUCT_ZalohyPrehlad::PrvaOznacena(aSubjekty);
  if (!TUCT_ZalohyPrehlad::KontrolaOpravy(nZaloha))
    return false;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT coalesce(suma_cerp, 0), coalesce(suma_cerp_cm, 0), coalesce(suma_dph_cerp, 0), "
                       "coalesce(dan_doklad, 0), coalesce(mena, 0) FROM ksz.zalohy WHERE cislo_subjektu = :zaloha"),
        {{QStringLiteral("zaloha"), nZaloha}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Doklad zálohy neexistuje !"));
    // Column i fills the fields 2i and 2i + 1, so i = 1 sets SUMA_CERP_CM and SUMA_CERP_CM_NOVA.
    // The new amount starts equal to the current one, so that an amount the user leaves alone
    // keeps its value.
    for (int i = 0; i < 3; ++i) {
      tblParams.FieldByName(aPolia[2 * i]).SetAsCurrency(r.AsCurrency(0, i));
      tblParams.FieldByName(aPolia[2 * i + 1]).SetAsCurrency(r.AsCurrency(0, i));
    }
    bDanDoklad = r.AsInteger(0, 3) >= 1;
    const int nMena = int(r.AsInteger(0, 4));
    // Currency 0, which also stands for a null in the row, counts as no foreign currency.
    bCudzia = nMena != 0 && !JeHlavnaMena(nMena);
  } catch (const EKolmar& e) {
    // Only EKolmar becomes a message and a refusal here; other exceptions go on to the caller.
    SYS_Error->SetFail(e.Text());
    return false;
  }
  // Both editors are set in either direction at each call, so nothing remains from an advance
  // opened before. The new amount in the main currency has no such condition.
  edtSumaDPHCerpNova->setEnabled(bDanDoklad);
  edtSumaCerpCMNova->setEnabled(bCudzia);
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_OpravSumaCerpForm);

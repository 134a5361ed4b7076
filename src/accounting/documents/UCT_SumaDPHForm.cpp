#include "accounting/documents/UCT_SumaDPHForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QToolButton>

using namespace SYS_Layout;

TSYS_ZaznamPopis TUCT_SumaDPHForm::Popis() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.suma_dph"))
      .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("datum"), QStringLiteral("zaklad"),
               QStringLiteral("zaklad_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm"), QStringLiteral("upr_dph"),
               QStringLiteral("upr_dph_cm"), QStringLiteral("dph_mesiac"), QStringLiteral("dph_rok"),
               QStringLiteral("opravne"), QStringLiteral("cerpanie")})
      .Stlpec(QStringLiteral("strana"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Strana))
      .Odkaz(QStringLiteral("prv_doklad"));
}

TUCT_SumaDPHForm::TUCT_SumaDPHForm() {
  setObjectName(QStringLiteral("UCT_SumaDPHForm"));
  setWindowTitle(QStringLiteral("Evidencia DPH"));
  ZaznamHlavicky = Popis();
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Číslo:", Edit("refer").Do(DBRefer))
      .Row("Doklad:", Edit("prv_doklad_refer").ReadOnly(), "Riadok:", Calc("prv_riadok"))
      .Row("Dátum:", Date("datum"), "Daňové obdobie:", Edit("dph_mesiac"), "Rok:", Calc("dph_rok"))
      .Row("Základ:", Calc("zaklad"), "Základ (mena):", Calc("zaklad_cm"))
      .Row("DPH:", Calc("dph"), "DPH (mena):", Calc("dph_cm"))
      .Row("Upravená DPH:", Calc("upr_dph"), "Upravená DPH (mena):", Calc("upr_dph_cm"))
      .Row("Strana:", Combo("strana", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Strana)), Check("opravne", "Opravné"), Check("cerpanie", "Čerpanie zálohy"));
  FormCreate();
  // Records come and go with their document lines.
  // The mode changes enable these again; hidden they stay out of reach.
  for (QAction* p : {mniNovy, mniKopia})
    p->setVisible(false);
  for (QWidget* p : {static_cast<QWidget*>(btnNew), static_cast<QWidget*>(btnNewCopy)})
    p->setVisible(false);
}

bool TUCT_SumaDPHForm::FKontrola() {
  if (!TSYS_SubjektForm::FKontrola())
    return false;
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava záznamov evidencie DPH nie je povolené !"));
    return false;
  }
  return true;
}

bool TUCT_SumaDPHForm::FAfterReset() {
  if (!TSYS_SubjektForm::FAfterReset())
    return false;
  Hlavicka.FieldByName(QStringLiteral("cerpanie")).SetAsString(QStringLiteral("N"));
  Hlavicka.FieldByName(QStringLiteral("opravne")).SetAsString(QStringLiteral("N"));
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_SumaDPHForm);

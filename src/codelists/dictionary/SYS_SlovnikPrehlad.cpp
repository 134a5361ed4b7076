/*
 * Shows the dictionary's expressions in a grid and starts the exchange of translations. The
 * constructor ties the function number to FExpImpSlovnik, which reads the dialog's parameters and
 * hands them to TSYS_SlovnikVymena.
 */
#include "codelists/dictionary/SYS_SlovnikPrehlad.h"

#include "codelists/dictionary/SYS_SlovnikVymena.h"
#include "codelists/dictionary/SYS_SlovnikZaznam.h"
#include "system/ui/functions/FNC_ParamForm.h"

TSYS_SlovnikPrehlad::TSYS_SlovnikPrehlad() {
  Vytvor(TSYS_SlovnikZaznam::PopisTriedy().Zoznam(QStringLiteral("vyraz"), QStringLiteral("Výraz v slovenčine"), 400));
  RegisterFunkcia(nFunkciaExpImp, [this] { FExpImpSlovnik(); });
}

void TSYS_SlovnikPrehlad::FExpImpSlovnik() {
  TFNC_ParamForm& dialog = *frmParam;
  dialog.bShowNoError = true;
  const auto pole = [&](const char* s) { return dialog.tblParams.FieldByName(QLatin1String(s)).AsString(); };
  // A variable of its own, because ExportDoSuboru takes the path as a non-const reference.
  QString sSubor = pole("SUBOR");
  if (pole("SMER") == QLatin1String("I"))
    TSYS_SlovnikVymena::Import(sSubor, pole("JAZYK"));
  else
    TSYS_SlovnikVymena::ExportDoSuboru(sSubor, pole("JAZYK"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSYS_SlovnikPrehlad);

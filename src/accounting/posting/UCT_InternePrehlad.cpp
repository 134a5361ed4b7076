#include "accounting/posting/UCT_InternePrehlad.h"

#include "accounting/posting/UCT_InterneForm.h"
#include "accounting/posting/UCT_UctRiadky.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"

TUCT_InternePrehlad::TUCT_InternePrehlad() {
  Vytvor(TUCT_InterneForm::Popis()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 250)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 100)
             .Suma()
             .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250)
             .Zoznam(QStringLiteral("cislo_subjektu"))
             .Skryty());
}

// Every line becomes one journal line with the document's date.
bool TUCT_InternePrehlad::FUctujDoklad(int nCislo) {
  bool bResult = TSYS_PrehladGridForm::FUctujDoklad(nCislo);
  try {
    TSYS_DokladForm& form = NacitajDoklad(23, nCislo);
    const QDateTime dDatum(form.Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(), QTime(0, 0));
    TSYS_DataSet& p = form.Polozka;
    const auto pole = [&](const QString& s) { return p.FieldByName(s).Value(); };
    for (p.First(); !p.Eof(); p.Next()) {
      TUctRiadok r;
      r.nDoklad = nCislo;
      r.nRiadok = p.FieldByName(QStringLiteral("riadok")).AsInteger();
      r.md = TUCT_UctRiadky::CitajStranu(QStringLiteral("md"), pole);
      r.dal = TUCT_UctRiadky::CitajStranu(QStringLiteral("dal"), pole);
      r.nSuma = p.FieldByName(QStringLiteral("suma")).AsCurrency();
      r.dDatum = dDatum;
      bResult = FPridajUctRiadok(r);
    }
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri zaúčtovaní interného dokladu č. ") + GetReferSubjektu(nCislo) +
                                    QStringLiteral(" !"),
                                ExceptionText(std::current_exception())));
    bResult = false;
  }
  return bResult;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_InternePrehlad);

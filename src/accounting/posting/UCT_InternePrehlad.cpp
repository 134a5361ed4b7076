#include "accounting/posting/UCT_InternePrehlad.h"

#include "accounting/posting/UCT_UctRiadky.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"

TUCT_InternePrehlad::TUCT_InternePrehlad() {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.interne_doklady_hlavicka.cislo_subjektu, subjekty.refer AS refer, "
                     "subjekty.nazov AS nazov, ksz.interne_doklady_hlavicka.stav, ksz.interne_doklady_hlavicka.datum, "
                     "ksz.interne_doklady_hlavicka.suma, ksz.interne_doklady_hlavicka.poznamka"),
      QStringLiteral("  FROM ksz.interne_doklady_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                     "ksz.interne_doklady_hlavicka.cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = ZobrazDoklady;
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Doklad"), 90);
  DevGrid->AddColumn(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 250);
  DevGrid->AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum"), 80);
  DevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 100);
  DevGrid->AddColumn(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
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

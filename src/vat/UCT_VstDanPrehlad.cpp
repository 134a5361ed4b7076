#include "vat/UCT_VstDanPrehlad.h"

#include "accounting/documents/SYS_DokladUctForm.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

namespace {

const TDanovyPrehladDruh druhVstup{"vstupného"};

} // namespace

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad() : TUCT_VstDanPrehlad(druhVstup) {}

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad(const TDanovyPrehladDruh& d) : druh(d) {
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.danove_doklady_hlavicka.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.danove_doklady_hlavicka.stav, partner.refer AS partner_refer, partner.nazov AS partner_nazov, "
                     "ksz.danove_doklady_hlavicka.parznak, ksz.danove_doklady_hlavicka.datum, "
                     "ksz.danove_doklady_hlavicka.suma, suv.refer AS suv_doklad_refer"),
      QStringLiteral("  FROM ksz.danove_doklady_hlavicka"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                     "ksz.danove_doklady_hlavicka.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty partner ON partner.cislo_subjektu = ksz.danove_doklady_hlavicka.partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty suv ON suv.cislo_subjektu = ksz.danove_doklady_hlavicka.suv_doklad"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = ZobrazDoklady;
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  struct {
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {{"refer", "Doklad", 90},          {"nazov", "Text dokladu", 220},
                 {"stav", "Stav dokladu", 90},     {"partner_refer", "Partner", 80},
                 {"partner_nazov", "Názov partnera", 180}, {"parznak", "Párovací znak", 90},
                 {"datum", "Dátum", 80},           {"suma", "Suma DPH", 100},
                 {"suv_doklad_refer", "Súvisiaci doklad", 100}};
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
}

// A document whose VAT period is closed, or which is posted, stays; a reversed one
// may go.
bool TUCT_VstDanPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  const QString sStav = SYS_ConnectionForm->SQLConnect
                            .Value(QStringLiteral("SELECT stav FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d"),
                                   {{QStringLiteral("d"), nCislo}})
                            .toString();
  return TSYS_DokladUctForm::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !"));
}

bool TUCT_VstDanPrehlad::FBeforeDeleteInTrans(int nCislo) {
  bool bResult = TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo);
  const QString sDruh = QString::fromUtf8(druh.sDruh);
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_subjektu, riadok FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d "
                       "ORDER BY riadok"),
        {{QStringLiteral("d"), nCislo}});
    for (int i = 0; i < r.RowCount() && bResult; ++i) {
      bResult = TSYS_DokladUctForm::DeleteSumaDPH(nCislo, int(r.AsInteger(i, 1)));
      if (!bResult)
        throw EKolmar(QStringLiteral("Vymazanie položiek %1 daňového dokladu č. %2 nebolo úspešné !")
                          .arg(sDruh, GetReferSubjektu(nCislo)));
    }
    return bResult;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní %1 daňového dokladu č. %2 !")
                                    .arg(sDruh, GetReferSubjektu(nCislo)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VstDanPrehlad);

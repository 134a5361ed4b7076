#include "vat/UCT_VstDanPrehlad.h"

#include "accounting/documents/SYS_DokladUctForm.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"
#include "vat/UCT_VstDanForm.h"

namespace {

const TDanovyPrehladDruh druhVstup{"vstupného"};

} // namespace

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad() : TUCT_VstDanPrehlad(druhVstup) {}

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad(const TDanovyPrehladDruh& d) : druh(d) {
  Vytvor(TUCT_VstDanForm::Popis()
             .Zoznam(QStringLiteral("cislo_subjektu"))
             .Skryty()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 220)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 90)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma DPH"), 100)
             .Zoznam(QStringLiteral("suv_doklad_refer"), QStringLiteral("Súvisiaci doklad"), 100));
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

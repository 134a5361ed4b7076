#include "vat/UCT_VstDanPrehlad.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "vat/UCT_DanovyDokladZaznam.h"

namespace {
const TDanovyPrehladDruh druhVstup{"vstupného"};
} // namespace

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad() : TUCT_VstDanPrehlad(druhVstup) {}

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad(const TDanovyPrehladDruh& d) : druh(d) {
  Vytvor(TUCT_DanovyDokladZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 220)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("partner_refer"), {}, 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), {}, 90)
             .Zoznam(QStringLiteral("datum"), {}, 80)
             .Zoznam(QStringLiteral("suma"))
             .Zoznam(QStringLiteral("suv_doklad_refer"), {}, 100));
}

// A document whose VAT period is closed, or which is posted, stays; a reversed one
// may go.
bool TUCT_VstDanPrehlad::FBeforeDelete(int nCislo) {
  const TSYS_Result r = TUCT_DanovyDokladZaznam::PopisTriedy().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
  const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
  return TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !"));
}

// The VAT records of the document's lines go first.
bool TUCT_VstDanPrehlad::FBeforeDeleteInTrans(int nCislo) {
  const QString sDruh = QString::fromUtf8(druh.sDruh);
  try {
    const TSYS_Result r = TUCT_DanovyDokladZaznam::PopisRiadkov().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_DokladUctZaznam::DeleteSumaDPH(nCislo, int(r.AsInteger(i, r.Column(QStringLiteral("riadok"))))))
        throw EKolmar(QStringLiteral("Vymazanie položiek %1 daňového dokladu č. %2 nebolo úspešné !")
                          .arg(sDruh, GetReferSubjektu(nCislo)));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní %1 daňového dokladu č. %2 !")
                                    .arg(sDruh, GetReferSubjektu(nCislo)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VstDanPrehlad);

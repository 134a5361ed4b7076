#include "accounting/posting/UCT_JUInternePrehlad.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

TUCT_JUInternePrehlad::TUCT_JUInternePrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  setWindowTitle(S("Interne doklady"));
  Vytvor(TUCT_JUInterneZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("nazov"), S("Text dokladu"), 250)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("suma_pri"), S("Suma príjmov (+)"), 110)
             .Zoznam(S("suma_vyd"), S("Suma výdavkov (-)"), 110)
             .Zoznam(S("prv_doklad_refer"), S("Prvotný doklad"), 100));
}

bool TUCT_JUInternePrehlad::FBeforeDelete(int nCislo) {
  const TSYS_Result r = TUCT_JUInterneZaznam::PopisTriedy().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
  const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
  return TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !"));
}

bool TUCT_JUInternePrehlad::FBeforeDeleteInTrans(int nCislo) {
  try {
    const TSYS_Result r = TUCT_JUInterneZaznam::PopisRiadkov().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    for (int i = 0; i < r.RowCount(); ++i) {
      const int nRiadok = int(r.AsInteger(i, r.Column(QStringLiteral("riadok"))));
      const QString sOperacia = r.AsString(i, r.Column(QStringLiteral("operacia"))).trimmed();
      if (!TUCT_DokladUctZaznam::DeleteSumaDPH(nCislo, nRiadok) || !DeleteUhrada(nCislo, nRiadok, sOperacia))
        throw EKolmar(QStringLiteral("Vymazanie položiek interného dokladu č. %1 nebolo úspešné !")
                          .arg(GetReferSubjektu(nCislo)));
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní interného dokladu č. %1 !").arg(GetReferSubjektu(nCislo)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_JUInternePrehlad);

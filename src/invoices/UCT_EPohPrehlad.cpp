#include "invoices/UCT_EPohPrehlad.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "invoices/UCT_EpohZaznam.h"
#include "invoices/UCT_UrokyZOmeskania.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

namespace {
// A failed check or cascade of invoice nCislo, with its cause.
bool ChybaVymazania(int nCislo, std::exception_ptr p) {
  SYS_Error->SetFail(
      FailText(QStringLiteral("Chyba pri vymazaní dokladu %1 !").arg(GetReferSubjektu(nCislo)), ExceptionText(p)));
  return false;
}
} // namespace

TUCT_EPohPrehlad::TUCT_EPohPrehlad() {
  Vytvor(TUCT_EpohZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu")).Skryty()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), {}, 200)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Variabilný symbol"), 90)
             .Zoznam(QStringLiteral("d_vyhotovenia"), QStringLiteral("Dátum prípadu"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"))
             .Zoznam(QStringLiteral("neuhr_suma"), QStringLiteral("Neuhradené"))
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90));
  RegisterFunkcia(nFunkciaUroky, [this] { FUrokyZOmeskania(); });
}

void TUCT_EPohPrehlad::FUrokyZOmeskania() {
  if (!frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const int nFaktura = [this] {
    for (int n : aSubjekty)
      if (n > 0)
        return n;
    throw EKolmar(QStringLiteral("Nie je označený ani jeden záznam !"));
  }();
  TSYS_DataSet& p = frmParam->tblParams;
  const auto datum = [&p](const char* s) { return p.FieldByName(QString::fromLatin1(s)).AsDate(); };
  TUCT_UrokyZOmeskania::Spusti(nFaktura, p.FieldByName(QStringLiteral("ROZSAH")).AsString() == QLatin1String("V"),
                               datum("DATUM_OD"), datum("DATUM_DO"), datum("DATUM_K"));
}

bool TUCT_EPohPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  try {
    const TSYS_Result r = TUCT_EpohZaznam::PopisTriedy().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
    const QString sKonec = QStringLiteral("vymazanie nie je povolené !");
    if (!TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, sKonec))
      return false;
    if (JeUhradaFaktury(nCislo)) {
      SYS_Error->SetFail(QStringLiteral("Na faktúre je zaznamenaná úhrada, ") + sKonec);
      return false;
    }
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, std::current_exception());
  }
}

bool TUCT_EPohPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Result h = TUCT_EpohZaznam::PopisTriedy().Nacitaj(c, nCislo);
    const int nMena = h.RowCount() > 0 ? int(h.AsInteger(0, h.Column(QStringLiteral("mena")))) : 0;
    const TSYS_Result r = TUCT_EpohZaznam::PopisRiadkov().Nacitaj(c, nCislo);
    const int cRiadok = r.Column(QStringLiteral("riadok")), cZaloha = r.Column(QStringLiteral("zaloha"));
    const int cSuma = r.Column(QStringLiteral("suma_r_cm")), cSadzba = r.Column(QStringLiteral("sadzba"));
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_EpohZaznam::VratRiadok(nCislo, int(r.AsInteger(i, cRiadok)), nMena, int(r.AsInteger(i, cZaloha)),
                                       r.AsCurrency(i, cSuma), r.AsInteger(i, cSadzba) > 0))
        throw EKolmar(QStringLiteral("Vymazanie položiek dokladu %1 nebolo úspešné !").arg(GetReferSubjektu(nCislo)));
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, std::current_exception());
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohPrehlad);

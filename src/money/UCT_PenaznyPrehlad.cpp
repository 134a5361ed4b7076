#include "money/UCT_PenaznyPrehlad.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "money/UCT_PenaznyZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

TUCT_PenaznyPrehlad::TUCT_PenaznyPrehlad(TTabulky t) : tabulky(std::move(t)) {}

bool TUCT_PenaznyPrehlad::ChybaVymazania(int nCislo, const QString& sPricina) const {
  SYS_Error->SetFail(FailText(tabulky.sChyba.arg(GetReferSubjektu(nCislo)), sPricina));
  return false;
}

bool TUCT_PenaznyPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  try {
    // The table is one of the document headers, never typed text.
    const QVariant vStav = SYS_ConnectionForm->SQLConnect.Value(
        QStringLiteral("SELECT stav FROM %1 WHERE cislo_subjektu = :d").arg(tabulky.sHlavicka),
        {{QStringLiteral("d"), nCislo}});
    if (!TUCT_DokladUctZaznam::StrazDokladu(nCislo, vStav.toString(), QStringLiteral("vymazanie nie je povolené !")))
      return false;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
  // A failed read reports its own cause first.
  const bool bPredtym = SYS_Error->Failed();
  const bool bNecerpana = JeZalohaNecerpana(nCislo, 0);
  if (!bPredtym && SYS_Error->Failed())
    return ChybaVymazania(nCislo, QStringLiteral("Chyba pri načítaní dokladu zálohy !"));
  if (!bNecerpana) {
    SYS_Error->SetFail(QStringLiteral("Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený daňový "
                                      "doklad - vymazanie nie je povolené !"));
    return false;
  }
  return true;
}

bool TUCT_PenaznyPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT p.riadok, p.operacia, coalesce(p.zaloha, 0), coalesce(p.suma_r_cm, 0), h.mena "
                       "FROM %1 p JOIN %2 h ON h.cislo_subjektu = p.cislo_subjektu "
                       "WHERE p.cislo_subjektu = :doklad ORDER BY p.riadok")
            .arg(tabulky.sPolozka, tabulky.sHlavicka),
        {{QStringLiteral("doklad"), nCislo}});
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_PenaznyZaznam::VymazRiadok(nCislo, int(r.AsInteger(i, 0)), r.AsString(i, 1).trimmed(),
                                           int(r.AsInteger(i, 2)), r.AsCurrency(i, 3), int(r.AsInteger(i, 4))))
        return ChybaVymazania(nCislo, tabulky.sChybaPoloziek.arg(GetReferSubjektu(nCislo)));
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
}

/*
 * Decides whether a money document chosen in the overview may be deleted and clears what its lines
 * left behind, working from rows read by document number and not from an open record. The first
 * step may refuse before the delete begins; the second runs inside the delete's transaction and
 * hands each stored line to TUCT_PenaznyZaznam::VymazRiadok. Both turn an exception into a
 * reported failure and a false result.
 */
#include "money/UCT_PenaznyPrehlad.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "money/UCT_PenaznyZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

TUCT_PenaznyPrehlad::TUCT_PenaznyPrehlad(TTabulky t) : tabulky(std::move(t)) {}

// The result is always false, so a caller reports and refuses in one statement.
bool TUCT_PenaznyPrehlad::ChybaVymazania(int nCislo, const QString& sPricina) const {
  SYS_Error->SetFail(FailText(tabulky.sChyba.arg(GetReferSubjektu(nCislo)), sPricina));
  return false;
}

bool TUCT_PenaznyPrehlad::FBeforeDelete(int nCislo) {
  try {
    const TSYS_Result r = tabulky.popis.Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
    if (!TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !")))
      return false;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
  // A failed read reports its own cause first.
  const bool bPredtym = SYS_Error->Failed();
  // Line number 0 asks about the document as a whole; the record's own check passes the number of
  // a single line.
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
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // The header is read for its currency alone, which the lines are drawn in; without a header
    // row it is 0.
    const TSYS_Result h = tabulky.popis.Nacitaj(c, nCislo);
    const int nMena = h.RowCount() > 0 ? int(h.AsInteger(0, h.Column(QStringLiteral("mena")))) : 0;
    const TSYS_Result r = tabulky.popisRiadkov.Nacitaj(c, nCislo);
    const auto stlpec = [&r](const char* s) { return r.Column(QString::fromLatin1(s)); };
    const int nRiadok = stlpec("riadok"), nOperacia = stlpec("operacia"), nZaloha = stlpec("zaloha"),
              nSumaCM = stlpec("suma_r_cm");
    // The first failing line ends the loop with earlier lines already cleared, so the caller has
    // to roll the transaction back.
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_PenaznyZaznam::VymazRiadok(nCislo, int(r.AsInteger(i, nRiadok)), r.AsString(i, nOperacia).trimmed(),
                                           int(r.AsInteger(i, nZaloha)), r.AsCurrency(i, nSumaCM), nMena))
        return ChybaVymazania(nCislo, tabulky.sChybaPoloziek.arg(GetReferSubjektu(nCislo)));
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
}

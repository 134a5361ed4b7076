/*
 * Fills the overview of bank statements with its columns and ties deletion and renumbering to it.
 * Deleting runs in two stages: FBeforeDelete reads and may refuse, then FBeforeDeleteInTrans
 * clears what the statement's lines left in the registers. Both ask the base class first, report
 * their own refusals through SYS_Error and return false. The work on a single line is left to
 * TUCT_BankaZaznam, so a line goes the same way here as in the record.
 */
#include "money/UCT_BankaPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"

#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "money/UCT_BankaZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"

namespace {

// A failed check or cascade of statement nCislo, with its cause.
bool ChybaVymazania(int nCislo, const QString& sPricina) {
  SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní výpisu č. %1 !").arg(GetReferSubjektu(nCislo)), sPricina));
  // The fixed false lets a caller report and refuse in one return statement.
  return false;
}

} // namespace

TUCT_BankaPrehlad::TUCT_BankaPrehlad() {
  sUctovnyDatumField = QStringLiteral("DATUM");
  // The captions carry Slovak diacritics, so the literals must be read as UTF-8, not Latin-1.
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  Vytvor(TUCT_BankaZaznam::PopisTriedy()
             .Zoznam(S("cislo_subjektu")).Skryty()
             .Zoznam(S("refer"), S("Doklad"), 70)
             .Zoznam(S("nazov"), S("Text"), 160)
             .Zoznam(S("stav"), S("Stav dokladu"), 87)
             .Zoznam(S("datum"), S("Dátum"), 66)
             .Zoznam(S("vydaj_cm"), S("Výdavky v CM"), 120)
             .Zoznam(S("prijem_cm"), S("Príjmy v CM"), 120)
             .Zoznam(S("vydaj"), S("Výdavky v TM"), 120)
             .Zoznam(S("prijem"), S("Príjmy v TM"), 120)
             .Zoznam(S("ucet_refer"), S("Účet"), 60).Skryty()
             .Zoznam(S("ucet_nazov"), S("Názov účtu"), 120).Skryty()
             .Zoznam(S("datum_kurzu"), S("Dátum kurzu"), 66).Skryty()
             .Zoznam(S("kurz"), S("Kurz"), 70).Skryty()
             .Zoznam(S("pocet_meny"), S("Počet meny"), 50).Skryty()
             .Zoznam(S("mena_refer"), S("Mena"), 50).Skryty());
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
}

bool TUCT_BankaPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  // An exception while the state is read or checked counts as a refusal, so a statement that could
  // not be checked is not deleted.
  try {
    const TSYS_Result r = TUCT_BankaZaznam::PopisTriedy().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    // A statement without a stored row goes to the guard with an empty state instead of reading
    // row 0.
    const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
    if (!TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !")))
      return false;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
  // A failed read reports its own cause first.
  const bool bPredtym = SYS_Error->Failed();
  // The call answers only yes or no; a failed read shows as an error that was not there before it,
  // and is reported apart from the refusal below.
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

bool TUCT_BankaPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  const QString sChyba = QStringLiteral("Vymazanie položiek výpisu č. %1 nebolo úspešné !").arg(GetReferSubjektu(nCislo));
  try {
    // The join repeats the header's currency on each line, since VymazRiadok needs it to give back
    // a drawn amount; a null advance or amount becomes 0.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT p.riadok, p.operacia, coalesce(p.zaloha, 0), coalesce(p.suma_r_cm, 0), h.mena "
                       "FROM ksz.bankove_vypisy_polozka p JOIN ksz.bankove_vypisy_hlavicka h "
                       "ON h.cislo_subjektu = p.cislo_subjektu WHERE p.cislo_subjektu = :vypis ORDER BY p.riadok"),
        {{QStringLiteral("vypis"), nCislo}});
    // The first line that cannot be cleared ends the loop; what earlier lines already changed is
    // undone by the caller's rollback, not here.
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_BankaZaznam::VymazRiadok(nCislo, int(r.AsInteger(i, 0)), r.AsString(i, 1).trimmed(),
                                         int(r.AsInteger(i, 2)), r.AsCurrency(i, 3), int(r.AsInteger(i, 4))))
        return ChybaVymazania(nCislo, sChyba);
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, ExceptionText(std::current_exception()));
  }
}

void TUCT_BankaPrehlad::FPrecislovanie() {
  // Only the header table and its date column are particular to statements; the numbering itself
  // is done by TUCT_Precislovanie.
  TUCT_Precislovanie{QStringLiteral("ksz.bankove_vypisy_hlavicka"), QStringLiteral("datum"), QStringLiteral("h.datum"), {}}
      .Spusti(*this);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_BankaPrehlad);

#include "money/settlements/UCT_KompZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

QString Suma(const Currency& n) { return FormatCurr(QStringLiteral("#,##0.00"), n); }

} // namespace

TSYS_ZaznamPopis TUCT_KompZaznam::PopisTriedy() {
  // Read as UTF-8 because captions such as "Dátum" hold accented letters; read as Latin-1, each of
  // those would become two characters.
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.kompenzacne_doklady_hlavicka"));
  p.Pole(S("refer")).Popis(S("Doklad"))
      .Pole(S("nazov")).Popis(S("Text dokladu"))
      .Stlpec(S("stav")).Popis(S("Stav dokladu")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy")).PredvolenyDnes()
      .Stlpec(S("suma")).Popis(S("Suma")).Suma();
  // State and total belong to the source document and its lines, so a copy must not start with
  // them.
  for (const char* s : {"stav", "suma"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// Static, so that the posting rule can extend the same line description without making a record.
TSYS_ZaznamPopis TUCT_KompZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.kompenzacne_doklady_polozka"));
  p.Pole(S("riadok")).Popis(S("R."))
      .Stlpec(S("operacia")).Popis(S("Op."))
      .Odkaz(S("partner")).Pole(S("partner_refer")).Popis(S("Partner"))
      .Pole(S("partner_nazov")).Popis(S("Názov partnera"))
      .Stlpec(S("parznak")).Popis(S("Párovací znak"))
      .Odkaz(S("parovy")).Pole(S("parovy_refer")).Popis(S("Párový doklad"))
      .Stlpec(S("suma_r")).Popis(S("Suma riadku")).Suma();
  return p;
}

TUCT_KompZaznam::TUCT_KompZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

QString TUCT_KompZaznam::ChybaPrepoctu() const {
  return QStringLiteral("Chyba pri prepočte hlavičky kompenzačného dokladu !");
}

// An aggregate without GROUP BY gives one row even for a document with no lines, and coalesce
// turns its nulls into 0, so reading row 0 needs no check. Lines I 100, I 50 and U 120 give {150,
// 120}; a line with another operation counts in neither. Exceptions pass to the caller.
std::pair<Currency, Currency> TUCT_KompZaznam::Sumy(int nDoklad) {
  const TSYS_Result r =
      Work().Exec(QStringLiteral("SELECT coalesce(sum(suma_r) FILTER (WHERE operacia = 'I'), 0), "
                                 "coalesce(sum(suma_r) FILTER (WHERE operacia = 'U'), 0) "
                                 "FROM ksz.kompenzacne_doklady_polozka WHERE cislo_subjektu = :doklad"),
                  {{QStringLiteral("doklad"), nDoklad}});
  return {r.AsCurrency(0, 0), r.AsCurrency(0, 1)};
}

bool TUCT_KompZaznam::FAfterResetPolozka() {
  if (!TUCT_VyrovnanieZaznam::FAfterResetPolozka())
    return false;
  // The lines of one document are mostly of one partner: its first line's.
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT partner FROM ksz.kompenzacne_doklady_polozka WHERE cislo_subjektu = :doklad AND riadok = 1"),
        {{QStringLiteral("doklad"), nCislo_subjektu}});
    if (r.RowCount() > 0)
      SetOdkaz(Polozka, QStringLiteral("PARTNER"), int(r.AsInteger(0, 0)));
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri priadní nového riadku !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_KompZaznam::FKontrolaPolozka() {
  // Already trimmed, so a padded "I " passes, while an empty or lower-case code is refused. The
  // base check runs only once the operation is known to be valid.
  const QString sOp = OperaciaRiadku();
  if (sOp != QLatin1String("I") && sOp != QLatin1String("U"))
    return OdmietniPolozku(QStringLiteral("Neplatný kód operácie !"), QStringLiteral("operacia"));
  return TUCT_VyrovnanieZaznam::FKontrolaPolozka();
}

bool TUCT_KompZaznam::PredUhradou() {
  // Only a stored line can have an advance drawn from.
  if (NovyRiadok())
    return true;
  // JeZalohaNecerpana returns false both for a drawn advance and for a failed read. Only an error
  // that was not there before the call proves that the read failed, so the earlier state is kept
  // for comparison.
  const bool bPredtym = SYS_Error->Failed();
  // No error before and one after means the read failed, and its own message stands. No error
  // after means the advance was drawn from, and the refusal is set here. With an error already
  // pending the two cannot be told apart, and the refusal is set as well.
  if (JeZalohaNecerpana(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger()))
    return true;
  // A failed read has said why.
  if (bPredtym || !SYS_Error->Failed())
    return OdmietniPolozku(QStringLiteral("Zo zálohy už bolo čerpané, alebo na ňu už bol vystavený daňový doklad - "
                                          "oprava nie je povolená !"),
                           QStringLiteral("suma_r"));
  return false;
}

bool TUCT_KompZaznam::PoUhrade(const TPlatenyDoklad* pParovy) {
  const Currency nSuma = PoleRiadku("SUMA_R").AsCurrency();
  const QDate dDatum = Pole("DATUM").AsDate();
  // A line has a single amount column, so nSuma fills both amount arguments and goes with the main
  // currency. The call is made for unpaired lines and ordinary invoices too: the last two
  // arguments tell them apart, 0 and false standing for no paired document.
  return UpdateZalohaRiadku(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), PoleRiadku("PARTNER").AsInteger(),
                            PoleRiadku("PARZNAK").AsString(), dDatum, OperaciaRiadku(), nSuma, nSuma, HlavnaMenaID(),
                            true, dDatum, Currency(), Currency(), pParovy ? pParovy->nCislo : 0,
                            pParovy && pParovy->Zalohovy());
}

bool TUCT_KompZaznam::FAfterUpdate() {
  try {
    // Reads the totals back from the table, so the lines must be stored by now. Totals of 100 and
    // 80 only set an information message and the save goes on; just an exception here makes it
    // fail.
    const auto [nInkasa, nUhrady] = Sumy(nCislo_subjektu);
    // Unequal totals are saved: the user learns what posting will refuse.
    if (nInkasa != nUhrady)
      SYS_Error->SetInfo(QStringLiteral("Suma inkás je %1, suma úhrad je %2 !\r\rSumy musia byť rovnaké !")
                             .arg(Suma(nInkasa), Suma(nUhrady)));
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri uložení dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
  return TUCT_VyrovnanieZaznam::FAfterUpdate();
}

// The advance record goes first, while the line can still supply its number and operation. If that
// fails, the base's step is not run.
bool TUCT_KompZaznam::FBeforeDeletePolozkaInTrans() {
  return DeleteZaloha(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), OperaciaRiadku()) &&
         TUCT_VyrovnanieZaznam::FBeforeDeletePolozkaInTrans();
}

// The check on advances comes last but still ahead of the deleting step, so a refusal leaves the
// records of the lines untouched.
bool TUCT_KompZaznam::FBeforeDelete(int nCislo) {
  return TUCT_VyrovnanieZaznam::FBeforeDelete(nCislo) && MozeVymazat(nCislo);
}

bool TUCT_KompZaznam::FBeforeDeleteInTrans(int nCislo) {
  return TUCT_VyrovnanieZaznam::FBeforeDeleteInTrans(nCislo) && VymazRiadky(nCislo);
}

bool TUCT_KompZaznam::MozeVymazat(int nDoklad) {
  return ZalohyDovoliaVymaz(nDoklad, QStringLiteral("Chyba pri vymazaní komp. dokladu č. %1 !").arg(GetReferSubjektu(nDoklad)));
}

bool TUCT_KompZaznam::VymazRiadky(int nDoklad) {
  try {
    // The line numbers and operations come from the table, so the lines must still be stored when
    // this runs. A document without lines gives no rows and succeeds.
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT riadok, operacia FROM ksz.kompenzacne_doklady_polozka "
                                                     "WHERE cislo_subjektu = :doklad ORDER BY riadok"),
                                      {{QStringLiteral("doklad"), nDoklad}});
    for (int i = 0; i < r.RowCount(); ++i) {
      const int nRiadok = int(r.AsInteger(i, 0));
      const QString sOp = r.AsString(i, 1).trimmed();
      if (!DeleteZaloha(nDoklad, nRiadok, sOp) || !DeleteUhrada(nDoklad, nRiadok, sOp))
        throw EKolmar(QStringLiteral("Vymazanie položiek kompenzačného dokladu č. %1 nebolo úspešné !")
                          .arg(GetReferSubjektu(nDoklad)));
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní kompenzačného dokladu č. %1 !").arg(GetReferSubjektu(nDoklad)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_ZAZNAM(TUCT_KompForm, TUCT_KompZaznam);

/*
 * Keeps an internal document, its VAT records, its payment records and its stored totals in step.
 * A line is checked first without touching the database, then its save writes either a payment
 * record or a VAT record, depending on the operation code. The header's save moves those records
 * when the date changes and counts the totals again from the database. Deleting a line or a
 * document removes the dependent records by document and line number, so these numbers must still
 * be readable at that moment.
 */
#include "accounting/posting/UCT_JUInterneZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <utility>

namespace {

const QString sPolozka = QStringLiteral("ksz.ju_interne_polozka");

// The codes a line may carry: "I" and "U" settle an invoice, "+" and "-" are direct.
// FKontrolaPolozka refuses any other, which matters because PrepocetHlavicky would count a line
// with another code in neither total.
bool JeOperaciaDokladu(const QString& s) {
  return s == QLatin1String("I") || s == QLatin1String("+") || s == QLatin1String("U") || s == QLatin1String("-");
}

// Only a direct line may be extraordinary, since a settling line has a payment record instead of a
// VAT record of its own.
bool JePriama(const QString& s) { return s == QLatin1String("+") || s == QLatin1String("-"); }

} // namespace

// The header's fields, shared with the overview and the posting rule, so a change here reaches
// both. The two totals are real columns that PrepocetHlavicky fills, not expressions counted while
// reading.
TSYS_ZaznamPopis TUCT_JUInterneZaznam::PopisTriedy() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.ju_interne_hlavicka"));
  p.Pole(S("refer")).Popis(S("Doklad"))
      .Pole(S("nazov")).Popis(S("Text/Účel"))
      .Stlpec(S("stav")).Popis(S("Stav dokladu")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy")).PredvolenyDnes()
      .Povinny(S("Evidenčný dátum je povinný údaj !"))
      .Stlpec(S("suma_pri")).Popis(S("Suma príjmov (+)")).Suma()
      .Stlpec(S("suma_vyd")).Popis(S("Suma výdavkov (-)")).Suma()
      .Odkaz(S("prv_doklad")).Pole(S("prv_doklad_refer")).Popis(S("Prvotný doklad"))
      .Stlpce({S("datum_kurzu"), S("kurz"), S("pocet_meny")})
      .Pole(S("datum_kurzu")).PredvolenyDnes()
      .Odkaz(S("mena"));
  // A copy is a new document: entered, its totals made again by its lines.
  for (const char* s : {"stav", "suma_pri", "suma_vyd"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

// The line's fields, shared with the posting rule. The amounts dph and dph_cm are expressions made
// by DPHRiadku, not columns of the line table, so nothing here writes them. The filter of okruh
// offers just those found in the lines of the utvar chosen on the same line, bound as :utvar.
TSYS_ZaznamPopis TUCT_JUInterneZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(sPolozka);
  p.Pole(S("riadok")).Popis(S("Č.r."))
      .Stlpec(S("text_r")).Popis(S("Text riadku"))
      .Stlpec(S("operacia")).Popis(S("Op."))
      .Odkaz(S("partner")).Pole(S("partner_refer")).Popis(S("Partner"))
      .Stlpec(S("parznak")).Popis(S("Var. symbol"))
      .Odkaz(S("parovy")).Pole(S("parovy_refer")).Popis(S("Párový doklad"))
      .Stlpec(S("suma_r")).Popis(S("Suma riadku")).Suma()
      .Stlpec(S("suma_r_cm")).Suma()
      .Odkaz(S("sadzba")).Pole(S("sadzba_refer")).Popis(S("Kód DPH"))
      .Stlpec(S("odsek")).Popis(S("Ods."))
      .Stlpec(S("mimoriadny")).Popis(S("Mimoriadny daňový doklad"))
      .Stlpec(S("opravny")).Popis(S("Opr."))
      .Odkaz(S("ucet")).Pole(S("ucet_refer")).Popis(S("Účet"))
      .Odkaz(S("utvar")).Pole(S("utvar_refer")).Popis(S("Útvar"))
      .Odkaz(S("okruh"))
      .Filter(S(" AND EXISTS (SELECT pol.cislo_subjektu FROM ksz.utvary_polozka pol "
                "WHERE pol.cislo_subjektu = :utvar AND pol.okruh = subjekty.cislo_subjektu)"),
              {}, {S("utvar")})
      .Pole(S("okruh_refer")).Popis(S("Okruh"))
      .Vyraz(S("dph"), DPHRiadku(sPolozka, S("dph"))).Popis(S("DPH")).Suma()
      .Vyraz(S("dph_cm"), DPHRiadku(sPolozka, S("dph_cm"))).Suma();
  // A copied line keeps no VAT or payment of its original.
  for (const char* s : {"dph", "dph_cm"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

TUCT_JUInterneZaznam::TUCT_JUInterneZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// ---- header

bool TUCT_JUInterneZaznam::FAfterReset() {
  // The menu is set up before the totals. These start at zero rather than empty, so a document
  // without lines shows and stores 0.
  NastavHlavnuMenu();
  for (const char* s : {"SUMA_PRI", "SUMA_VYD"})
    Pole(s).SetAsCurrency(Currency());
  return true;
}

// A function writes the document of its own date (a received invoice's split by the
// invoice's date); only the user is held to the working year.
bool TUCT_JUInterneZaznam::KontrolaDatumu() {
  // Called from the header's check and before a new line starts. An empty date is refused for code
  // as well as for the user; the year is tested only when the record is shown.
  const TSYS_Field& datum = Pole("DATUM");
  if (datum.IsNull())
    return Odmietni(QStringLiteral("Evidenčný dátum je povinný údaj !"), QStringLiteral("datum"));
  if (bVizualny && JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Evidenčný dátum je mimo účtovného roka !"), QStringLiteral("datum"));
  return true;
}

bool TUCT_JUInterneZaznam::FKontrola() { return KontrolaDatumu(); }

// Runs within the header's save. For a stored document the old date is compared with the new one,
// and a change first takes the VAT records to the new date's period; if that fails, the save
// stops. A new document has no old date to leave, so the flag stays false. The flag is set anew on
// each save, so one left over from a failed save does no harm.
bool TUCT_JUInterneZaznam::FBeforeUpdate() {
  const TSYS_Field& datum = Pole("DATUM");
  bZmenilDatum = Hlavicka.State() == TDataSetState::Edit && datum.OldValue().toDate() != datum.AsDate();
  if (bZmenilDatum && !UpdateObdobieDPH(nCislo_subjektu, datum.AsDate()))
    return false;
  return PrepocetHlavicky();
}

// Counts both totals in one query. The amounts of extraordinary lines are left out but their VAT
// is kept. With a "+" line of 100 and VAT 20 and an extraordinary "+" line of 50 and VAT 10,
// suma_pri is 100 + 20 + 10 = 130. The VAT records are summed per line in the lateral subquery,
// because a plain join would repeat suma_r for each VAT record of a line. The coalesce calls give
// 0 when a document has no lines or no VAT.
bool TUCT_JUInterneZaznam::PrepocetHlavicky() {
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral(
            "SELECT coalesce(sum(p.suma_r) FILTER (WHERE p.operacia IN ('I', '+') AND coalesce(p.mimoriadny, 'N') = 'N'), 0) "
            "+ coalesce(sum(d.dph) FILTER (WHERE p.operacia IN ('I', '+')), 0), "
            "coalesce(sum(p.suma_r) FILTER (WHERE p.operacia IN ('U', '-') AND coalesce(p.mimoriadny, 'N') = 'N'), 0) "
            "+ coalesce(sum(d.dph) FILTER (WHERE p.operacia IN ('U', '-')), 0) "
            "FROM ksz.ju_interne_polozka p LEFT JOIN LATERAL (SELECT sum(s.dph) AS dph FROM ksz.suma_dph s "
            "WHERE s.prv_doklad = p.cislo_subjektu AND s.prv_riadok = p.riadok) d ON true "
            "WHERE p.cislo_subjektu = :doklad"),
        {{QStringLiteral("doklad"), nCislo_subjektu}});
    // After a line is deleted the header may be only browsed, and its fields can be set only while
    // it is edited. This leaves the header in edit state, with the new totals still to be stored.
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    // The first column of the query is income, the second expense; their order in the SELECT must
    // stay as it is.
    Pole("SUMA_PRI").SetAsCurrency(r.AsCurrency(0, 0));
    Pole("SUMA_VYD").SetAsCurrency(r.AsCurrency(0, 1));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri prepočte hlavičky interného dokladu !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// Moves the payment records to the new date after the header is stored. The exchange clears the
// flag as it reads it, so a later save that keeps the date moves nothing.
bool TUCT_JUInterneZaznam::FAfterUpdate() {
  // A payment record written by this save has the document's date already.
  return !std::exchange(bZmenilDatum, false) || UpdateDatumUhrady(nCislo_subjektu, Pole("DATUM").AsDate(), 0);
}

// ---- lines

bool TUCT_JUInterneZaznam::FBeforeResetPolozka() {
  // A line's checks and records all use the document's date, so no line is begun until that date
  // is valid.
  if (!KontrolaDatumu())
    return false;
  // The rate date follows the document's date, but only while the header is being edited.
  if (Hlavicka.Editing())
    Pole("DATUM_KURZU").SetAsDate(Pole("DATUM").AsDate());
  return true;
}

bool TUCT_JUInterneZaznam::FAfterResetPolozka() {
  // A saved document's header is edited by its new line (a shown form edits it as
  // soon as a line is edited; code saving the record has nobody else to do it).
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  PoleRiadku("MIMORIADNY").SetAsString(QStringLiteral("N"));
  PoleRiadku("OPRAVNY").SetAsString(QStringLiteral("N"));
  // The text is copied once, as a start. Changing the document's text later does not change lines
  // already made.
  PoleRiadku("TEXT_R").SetAsString(Pole("NAZOV").AsString());
  return true;
}

// All refusals come before the first write to the line, so a refused line keeps what was entered.
// The rules depend on the operation: settling lines need a symbol and a partner, an expense with
// VAT needs a valid deduction code, an extraordinary line needs a VAT code, and every line needs
// its kind of income or expense.
bool TUCT_JUInterneZaznam::FKontrolaPolozka() {
  if (PoleRiadku("TEXT_R").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Text riadku je povinný údaj ! "), QStringLiteral("text_r"));
  const QString sOperacia = Operacia();
  if (!JeOperaciaDokladu(sOperacia))
    return OdmietniPolozku(QStringLiteral("Neplatný kód operácie !"), QStringLiteral("operacia"));
  const bool bMimoriadny = PoleRiadku("MIMORIADNY").AsString() == QLatin1String("A");
  if (bMimoriadny && !JePriama(sOperacia))
    return OdmietniPolozku(
        QStringLiteral("Mimoriadny daňový doklad - povolený kód operácie je \"+\" alebo \"-\" !"),
        QStringLiteral("operacia"));
  const bool bUhrada = JeOperaciaUhrady(sOperacia);
  if (bUhrada && PoleRiadku("PARZNAK").AsString().trimmed().isEmpty())
    return OdmietniPolozku(QStringLiteral("Variabilný symbol je povinný údaj !"), QStringLiteral("parznak"));
  // A line has VAT when a VAT code is chosen. The amount plays no part, so a line with a zero-rate
  // code is still checked as a VAT line.
  const bool bDPH = PoleRiadku("SADZBA").AsInteger() > 0;
  if (bDPH && JeVydavok(sOperacia) && !JePlatnyKod20(PoleRiadku("ODSEK").AsString()))
    return OdmietniPolozku(QStringLiteral("Neplatný kód podľa §20 !"), QStringLiteral("odsek"));
  if (bUhrada && PoleRiadku("PARTNER").AsInteger() <= 0)
    return OdmietniPolozku(
        QStringLiteral("Pre inkaso/úhradu bez párového dokladu obchodný partner je povinný údaj !"),
        QStringLiteral("partner_refer"));
  // The question has said why; the user goes to the VAT code.
  if (bDPH && bVizualny &&
      !KontrolaObdobiaDPH(Pole("DATUM").AsDate(), JeVydavok(sOperacia) ? QStringLiteral("VST") : QStringLiteral("VYS"))) {
    // Without an attached view there is no field to go to, but the line is refused all the same.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("sadzba_refer"));
    return false;
  }
  if (bMimoriadny && !bDPH)
    return OdmietniPolozku(QStringLiteral("Mimoriadny daňový doklad - kód DPH je povinný údaj !"),
                           QStringLiteral("sadzba_refer"));
  if (PoleRiadku("UCET").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Druh príjmov a výdavkov je povinný údaj !"), QStringLiteral("ucet_refer"));
  // The deduction code has a meaning only for an expense with VAT. Clearing it drops a code left
  // from before the user changed the operation or removed the VAT code.
  if (!bDPH || JePrijem(sOperacia))
    PoleRiadku("ODSEK").Clear();
  // The document is kept in the main currency at rate 1, so both amounts are the same.
  PoleRiadku("SUMA_R_CM").SetAsCurrency(PoleRiadku("SUMA_R").AsCurrency());
  return true;
}

// Writes the record that belongs to the line: a payment record for a settling line, a VAT record
// for a direct one. A failure of either returns false, so the line is not saved without it. The
// header's date serves as the date of both.
bool TUCT_JUInterneZaznam::FBeforeUpdatePolozka() {
  const QString sOperacia = Operacia();
  const QDate dDatum = Pole("DATUM").AsDate();
  if (JeOperaciaUhrady(sOperacia)) {
    Currency nSuma = PoleRiadku("SUMA_R").AsCurrency(), nSumaCM = nSuma;
    if (!SaveUhrada(sOperacia, nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), PoleRiadku("PARTNER").AsInteger(),
                    PoleRiadku("PARZNAK").AsString(), nSuma, nSumaCM, Pole("MENA").AsInteger(), dDatum,
                    PoleRiadku("PAROVY").AsInteger(), dDatum))
      return false;
    // SaveUhrada gets the amount in a variable, and the line stores what that variable holds
    // afterwards, so that the line and its payment record agree.
    PoleRiadku("SUMA_R").SetAsCurrency(nSuma);
    PoleRiadku("SUMA_R_CM").SetAsCurrency(nSuma);
  } else if (!JePoUzavierkeDPH(nCislo_subjektu)) {
    // A closed VAT period keeps the line's VAT record as it is.
    TSumaDPHRiadku r;
    // The sign tells an expense from an income in the VAT record.
    r.sZnamienko = JeVydavok(sOperacia) ? QStringLiteral("-") : QStringLiteral("+");
    r.sOdsek = PoleRiadku("ODSEK").AsString();
    r.dDatumDPH = r.dDatumKurzu = dDatum;
    // The period has to be found from the date first, because SaveSumaDPH stores the month, year
    // and corrective flag that GetObdobieDPH fills in.
    if (!GetObdobieDPH(r.sAktMesiac, r.sAktRokDPH, r.bOpravneObd, dDatum) || !SaveSumaDPH(r))
      return false;
  }
  // An extraordinary line with a negative amount, such as -50, is marked as corrective. A zero
  // amount is not below zero and leaves the flag alone.
  if (PoleRiadku("MIMORIADNY").AsString() == QLatin1String("A") && PoleRiadku("SUMA_R").AsCurrency() < Currency())
    PoleRiadku("OPRAVNY").SetAsString(QStringLiteral("A"));
  return true;
}

// Runs while the line's fields can still be read, as its number and operation find the records to
// remove. If the VAT record cannot be deleted, the payment record is not tried.
bool TUCT_JUInterneZaznam::FBeforeDeletePolozkaInTrans() {
  const int nRiadok = PoleRiadku("RIADOK").AsInteger();
  return DeleteSumaDPH(nCislo_subjektu, nRiadok) &&
         DeleteUhrada(nCislo_subjektu, nRiadok, Operacia());
}

// The totals are read from the database, so they can be counted only once the line and its records
// are gone.
bool TUCT_JUInterneZaznam::FAfterDeletePolozka() {
  return PrepocetHlavicky();
}

// ---- delete

namespace {
const QString sChybaVymazu = QStringLiteral("Chyba pri vymazaní interného dokladu č. %1 !");
} // namespace

bool TUCT_JUInterneZaznam::FBeforeDelete(int nCislo) { return StrazVymazu(nCislo, sChybaVymazu); }

// Goes through the stored rows of the document by its number and not through PoleRiadku, so it
// does not depend on which line is current. The operation is trimmed as Operacia() does it, so
// both ways of deleting pass DeleteUhrada the same code. A false from the callback reports that
// the line's records were not removed.
bool TUCT_JUInterneZaznam::FBeforeDeleteInTrans(int nCislo) {
  return VymazRiadkyDokladu(nCislo, sChybaVymazu, QStringLiteral("Vymazanie položiek interného dokladu č. %1 nebolo úspešné !"),
                            [nCislo](const TSYS_Result&, const TSYS_Result& r, int i) {
                              const int nRiadok = int(r.AsInteger(i, r.Column(QStringLiteral("riadok"))));
                              const QString sOperacia = r.AsString(i, r.Column(QStringLiteral("operacia"))).trimmed();
                              return DeleteSumaDPH(nCislo, nRiadok) && DeleteUhrada(nCislo, nRiadok, sOperacia);
                            });
}

KOLMAR_REGISTER_ZAZNAM(TUCT_JUInterneForm, TUCT_JUInterneZaznam);

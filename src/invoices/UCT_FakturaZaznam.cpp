/*
 * Keeps an invoice's header sums, VAT records and advance drawings in step as its lines are added,
 * saved and deleted, for receivables and payables alike. A side descriptor held by reference
 * supplies the tables, register type and VAT sign, so the same methods serve both sides. Saving a
 * line writes its VAT record and then, for a new drawing line, draws the advance. The header's
 * sums follow, either reread from the database or moved by the one new line, and the corrective
 * flag and advance residues come after them. Deleting runs the other way: residues are noted, the
 * drawing is returned, the VAT record goes, and the sums are rebuilt.
 */
#include "invoices/UCT_FakturaZaznam.h"

#include "accounting/documents/UCT_RozdielZalohy.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"

namespace {

// The connection is fetched through the form at each call and returned by reference, so callers
// own nothing and must not keep it beyond the form.
TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

} // namespace

// The descriptor is built at the first call and lives until the program ends. Records keep a
// reference to it, so it has to stay a static object and not become a returned copy.
const TUCT_FakturaZaznam::TStrana& TUCT_FakturaZaznam::Pohladavky() {
  static const TStrana s{QStringLiteral("ksz.pohladavky_hlavicka"), QStringLiteral("ksz.pohladavky_polozka"),
                         QStringLiteral("I"), QStringLiteral("+")};
  return s;
}

const TUCT_FakturaZaznam::TStrana& TUCT_FakturaZaznam::Zavazky() {
  static const TStrana s{QStringLiteral("ksz.zavazky_hlavicka"), QStringLiteral("ksz.zavazky_polozka"),
                         QStringLiteral("U"), QStringLiteral("-")};
  return s;
}

// Only the reference is stored. Whatever is passed must outlive the record, which the two static
// descriptors do and a temporary would not.
TUCT_FakturaZaznam::TUCT_FakturaZaznam(const TStrana& s) : strana(s) {}

QString TUCT_FakturaZaznam::DPHDokladu(const QString& sHlavicka, const QString& sStlpec) {
  // A correlated subquery, so sHlavicka must be the name by which the outer query knows the header
  // table. The filter on cerpanie keeps out the VAT of drawing lines, just as PrepocetStavu does,
  // and the coalesce turns an invoice without VAT records into 0 instead of null.
  return QStringLiteral("(SELECT coalesce(sum(d.%1), 0) FROM ksz.suma_dph d WHERE d.prv_doklad = %2.cislo_subjektu "
                        "AND d.cerpanie = 'N')")
      .arg(sStlpec, sHlavicka);
}

// The checks stop at the first refusal, and each names the field it concerns. The issue date is
// tested for null before its year is looked at, and the currency must be chosen before its rate
// can be checked.
bool TUCT_FakturaZaznam::KontrolaPredRiadkom(const QString& sBezDatumu, const QString& sMimoRoka) {
  if (Pole("D_VYHOTOVENIA").IsNull())
    return Odmietni(sBezDatumu, QStringLiteral("d_vyhotovenia"));
  if (!DatumVRoku(Pole("D_VYHOTOVENIA").AsDate()))
    return Odmietni(sMimoRoka, QStringLiteral("d_vyhotovenia"));
  if (Pole("MENA").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Mena dokladu je povinný údaj !"), QStringLiteral("mena_refer"));
  return KontrolaKurzuHlavicky();
}

TSYS_ZaznamPopis TUCT_FakturaZaznam::DokonciHlavicku(TSYS_ZaznamPopis p, const QStringList& aSumy,
                                                  const QStringList& aDatumy, const QStringList& aNekopirovane) {
  QStringList aVsetkySumy{QStringLiteral("fakt_suma"),  QStringLiteral("fakt_suma_cm"), QStringLiteral("zaloha_suma"),
                          QStringLiteral("zaloha_suma_cm"), QStringLiteral("suma"),      QStringLiteral("suma_cm"),
                          QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm"), QStringLiteral("uhrada_dph"),
                          QStringLiteral("uhrada_dph_cm")};
  for (const QString& s : aVsetkySumy + aSumy)
    p.Pole(s).Suma();
  QStringList aVsetkyDatumy{QStringLiteral("d_dodania"),   QStringLiteral("d_vyhotovenia"), QStringLiteral("d_evidencie"),
                            QStringLiteral("d_splatnosti"), QStringLiteral("datum_kurzu")};
  for (const QString& s : aVsetkyDatumy + aDatumy)
    p.Pole(s).Format(QStringLiteral("dd.mm.yyyy"));
  for (const QString& s : aNekopirovane)
    p.Pole(s).Nekopirovat();
  p.Pole(QStringLiteral("kurz")).Format(QStringLiteral(",0.0000"))
      .Pole(QStringLiteral("stav")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu));
  return p;
}

TSYS_ZaznamPopis& TUCT_FakturaZaznam::OdkazyDPHHlavicky(TSYS_ZaznamPopis& p, const TStrana& strana) {
  // The two VAT sums are computed expressions, not columns of the header table. PrepocetStavu and
  // PrepocetStavuUlozenia look for SUMA_DPH before writing it, since a header described without
  // this step need not have it.
  return p.Odkaz(QStringLiteral("povodna_faktura")).Odkaz(QStringLiteral("ucet_faktury")).Odkaz(QStringLiteral("dic"))
      .Vyraz(QStringLiteral("suma_dph"), DPHDokladu(strana.sHlavicka, QStringLiteral("dph")))
      .Vyraz(QStringLiteral("suma_dph_cm"), DPHDokladu(strana.sHlavicka, QStringLiteral("dph_cm")));
}

TSYS_ZaznamPopis TUCT_FakturaZaznam::RiadkyStrany(const TStrana& strana, const QStringList& aZaTextom,
                                                  const QStringList& aVlastne) {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(strana.sPolozka);
  p.Stlpce(QStringList{QStringLiteral("text_r")} + aZaTextom +
           QStringList{QStringLiteral("mj"), QStringLiteral("mnozstvo"), QStringLiteral("jedn_cena"),
                       QStringLiteral("jedn_cena_cm"), QStringLiteral("suma_r"), QStringLiteral("suma_r_cm"),
                       QStringLiteral("zal_suma"), QStringLiteral("zal_rozdiel")} +
           aVlastne);
  for (const char* s : {"sadzba", "kontacia", "zaloha", "ucet", "utvar", "okruh"})
    p.Odkaz(QString::fromLatin1(s));
  return p.Vyraz(QStringLiteral("dph"), DPHRiadku(strana.sPolozka, QStringLiteral("dph")))
      .Vyraz(QStringLiteral("dph_cm"), DPHRiadku(strana.sPolozka, QStringLiteral("dph_cm")));
}

void TUCT_FakturaZaznam::PredvolbyKV(const QString& sDruhKV, const QString& sUcetFaktury) {
  Pole("KOD_KV").SetAsString(GetKodKV(sDruhKV));
  for (const char* s : {"DODATOCNE_KV", "DPH_PO_PLATBE", "NEVYMAHATELNA_POHLADAVKA"})
    Pole(s).SetAsString(QStringLiteral("N"));
  // The shared account is a matter of double-entry books only. A result of 0 or less leaves
  // UCET_FAKTURY untouched, so no link to a nonexistent account is set.
  if (SYS_Global->IsPU())
    if (const int nUcet = GetSpolocnyUcet(SYS_Global->sRok, sUcetFaktury); nUcet > 0)
      SetOdkaz(Hlavicka, QStringLiteral("UCET_FAKTURY"), nUcet);
}

void TUCT_FakturaZaznam::PredvolbySum(const QDate& dDnes, const QString& sTyp) {
  Pole("D_SPLATNOSTI").SetAsDate(dDnes.addDays(14));
  for (const char* s : {"FAKT_SUMA", "FAKT_SUMA_CM", "ZALOHA_SUMA", "ZALOHA_SUMA_CM", "SUMA", "SUMA_CM", "NEUHR_SUMA",
                        "NEUHR_SUMA_CM"})
    Pole(s).SetAsCurrency(Currency());
  Pole("OPRAVNY").SetAsString(QStringLiteral("N"));
  Pole("TYP").SetAsString(sTyp);
}

// Must run after the header's sums are set, because the corrective flag is decided from
// FAKT_SUMA_CM. The flag is only raised here: an amount of 0 or more leaves OPRAVNY as it stands.
bool TUCT_FakturaZaznam::UlozStavHlavicky(const QDate& dDPH) {
  if (Pole("FAKT_SUMA_CM").AsCurrency() < Currency())
    Pole("OPRAVNY").SetAsString(QStringLiteral("A"));
  if (!UpdateObdobieDPH(nCislo_subjektu, dDPH, JedinyNovyRiadok().has_value()))
    return false;
  if (bVizualny) {
    // A shown form holds every line as stored (a change by another session fails the
    // save's version check): the residues parked on them need no read.
    bool bZmenene = true;
    // With the lines open, the overload taking them reports through bZmenene whether they changed.
    // The other overload reports nothing, so the initial true stands and the lines are marked for
    // a refresh.
    if (!(Polozka.Active() ? VyrovnajRozdielZalohy(Hlavicka, strana.sTyp, Polozka, bZmenene)
                           : VyrovnajRozdielZalohy(Hlavicka, strana.sTyp)))
      return false;
    if (bZmenene)
      bRefreshPolozka = true;
  }
  return true;
}

void TUCT_FakturaZaznam::NastavKurzMeny(int nMena) {
  if (nMena == SYS_Global->GetHlavnaMenaID()) {
    Pole("DATUM_KURZU").SetAsDate(Pole("D_VYHOTOVENIA").AsDate());
    Pole("KURZ").SetAsCurrency(Currency(1));
    Pole("POCET_MENY").SetAsCurrency(Currency(1));
  } else {
    // All three fields are cleared together, so that a date, rate or unit count of the previous
    // currency can't be combined with the new one.
    for (const char* s : {"DATUM_KURZU", "KURZ", "POCET_MENY"})
      Pole(s).Clear();
  }
}

void TUCT_FakturaZaznam::PoSymboleFaktury() {
  if (!Hlavicka.Editing())
    return;
  const QString sSymbol = Pole("PARZNAK").AsString().trimmed();
  if (sSymbol.isEmpty())
    return;
  // Another invoice with the number is told; this one may still be saved.
  ExistujeCisloFaktury(nCislo_subjektu, Pole("PARTNER").AsInteger(), sSymbol, strana.sHlavicka);
  // An advance invoice has no serial number for the control statement.
  if (Hlavicka.FindField(QStringLiteral("POR_CISLO_FAKTURY")) && Pole("POR_CISLO_FAKTURY").AsString().trimmed().isEmpty())
    Pole("POR_CISLO_FAKTURY").SetAsString(sSymbol);
}

TSYS_ZaznamPopis TUCT_FakturaZaznam::DokonciRiadky(TSYS_ZaznamPopis p) {
  for (const char* s : {"suma_r", "suma_r_cm", "zal_suma", "zal_rozdiel", "dph", "dph_cm"})
    p.Pole(QString::fromLatin1(s)).Suma();
  for (const char* s : {"mnozstvo", "jedn_cena", "jedn_cena_cm"})
    p.Pole(QString::fromLatin1(s)).Format(QStringLiteral(",0.0000"));
  p.Pole(QStringLiteral("text_r")).Popis(QStringLiteral("Text riadku"));
  return p;
}

bool TUCT_FakturaZaznam::Cudzia() const {
  return Hlavicka.FieldByName(QStringLiteral("MENA_REFER")).AsString().trimmed() != SYS_Global->GetHlavnaMena();
}

bool TUCT_FakturaZaznam::DatumVRoku(const QDate& d) const {
  // Only a date of an earlier year asks whether this is the first year.
  const int nRok = SYS_Global->sRok.toInt();
  // With accounting year 2024, a date in 2024 passes, one in 2023 passes only when JeRokPocStavu
  // says so, and one in 2025 is refused in either case.
  return d.year() == nRok || (d.year() < nRok && JeRokPocStavu());
}

// The paid amount is not read from payments but derived as SUMA less NEUHR_SUMA, so both must be
// taken before the new totals overwrite them. With SUMA 120 and NEUHR_SUMA 20, 100 counts as paid;
// if the lines now give 170, the unpaid sum becomes 70. Changing either field beforehand would
// shift the paid amount.
bool TUCT_FakturaZaznam::PrepocetStavu(std::optional<Currency> nRozdielPredtym) {
  try {
    const int nDoklad = Pole("CISLO_SUBJEKTU").AsInteger();
    Currency nUhradene = Pole("SUMA").AsCurrency() - Pole("NEUHR_SUMA").AsCurrency();
    const Currency nUhradeneCM = Pole("SUMA_CM").AsCurrency() - Pole("NEUHR_SUMA_CM").AsCurrency();
    // Both subqueries are aggregates without grouping, so exactly one row comes back even for an
    // invoice with no lines. Lines with a VAT code are left out of the first sum because their
    // base and VAT come from ksz.suma_dph; adding them would count the base twice. The results are
    // read by position below, so the column order matters.
    const TSYS_Result r = Work().Exec(
        QStringLiteral(
            "SELECT r.zaklad, r.zaklad_cm, r.zalohy, r.zalohy_cm, d.zaklad, d.dph, d.zaklad_cm, d.dph_cm, r.rozdiel FROM "
            "(SELECT coalesce(sum(suma_r) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS zaklad, "
            "coalesce(sum(suma_r_cm) FILTER (WHERE coalesce(zaloha, 0) = 0 AND coalesce(sadzba, 0) = 0), 0) AS zaklad_cm, "
            "coalesce(sum(suma_r) FILTER (WHERE zaloha > 0), 0) AS zalohy, "
            "coalesce(sum(suma_r_cm) FILTER (WHERE zaloha > 0), 0) AS zalohy_cm, "
            "coalesce(sum(zal_rozdiel) FILTER (WHERE zaloha > 0), 0) AS rozdiel "
            "FROM %1 WHERE cislo_subjektu = :doklad) r, "
            "(SELECT coalesce(sum(zaklad), 0) AS zaklad, coalesce(sum(dph), 0) AS dph, "
            "coalesce(sum(zaklad_cm), 0) AS zaklad_cm, coalesce(sum(dph_cm), 0) AS dph_cm "
            "FROM ksz.suma_dph WHERE prv_doklad = :doklad AND cerpanie = 'N') d")
            .arg(strana.sPolozka),
        {{QStringLiteral("doklad"), nDoklad}});
    const auto c = [&r](int i) { return r.AsCurrency(0, i); };
    // A line of 10 without VAT code, a VAT record of 100 plus 20 and a drawing of -60 give
    // FAKT_SUMA 130, ZALOHA_SUMA -60 and SUMA 70.
    const Currency nFakt = c(0) + c(4) + c(5), nFaktCM = c(1) + c(6) + c(7);
    Pole("FAKT_SUMA").SetAsCurrency(nFakt);
    Pole("FAKT_SUMA_CM").SetAsCurrency(nFaktCM);
    // A document without VAT records keeps no VAT sum.
    if (Hlavicka.FindField(QStringLiteral("SUMA_DPH"))) {
      Pole("SUMA_DPH").SetAsCurrency(c(5));
      Pole("SUMA_DPH_CM").SetAsCurrency(c(7));
    }
    Pole("ZALOHA_SUMA").SetAsCurrency(c(2));
    Pole("ZALOHA_SUMA_CM").SetAsCurrency(c(3));
    Pole("SUMA").SetAsCurrency(nFakt + c(2));
    Pole("SUMA_CM").SetAsCurrency(nFaktCM + c(3));
    // Take SUMA 100, a residue of 2 and nothing paid: the unpaid sum is stored as 98. At the next
    // save the difference of 2 looks like a payment, the earlier residue of 2 is taken off, and
    // the result is 98 again. If the residue grew to 3, the caller passes the former 2 and gets
    // 97. Only the main-currency sum is treated this way.
    const Currency nRozdiel = NeuhradeneBezRozdielu() ? c(8) : Currency();
    // The residues left out before are no payment: without this each save would leave them out once more.
    if (NeuhradeneBezRozdielu())
      nUhradene -= nRozdielPredtym.value_or(nRozdiel);
    Pole("NEUHR_SUMA").SetAsCurrency(nFakt + c(2) - nRozdiel - nUhradene);
    Pole("NEUHR_SUMA_CM").SetAsCurrency(nFaktCM + c(3) - nUhradeneCM);
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// JedinyNovyRiadok decides the path: without a value, everything is reread by PrepocetStavu. The
// requested fields arrive from index 2 on, in the order listed, after the VAT code at index 1.
// Where the lines have no ZALOHA column, RIADOK merely fills its place and bZalohy keeps it from
// being taken for an advance.
bool TUCT_FakturaZaznam::PrepocetStavuUlozenia() {
  const bool bZalohy = Polozka.Active() && Polozka.FindField(QStringLiteral("ZALOHA"));
  const std::optional<QVariantList> riadok = JedinyNovyRiadok(
      {QStringLiteral("SUMA_R"), QStringLiteral("SUMA_R_CM"), bZalohy ? QStringLiteral("ZALOHA") : QStringLiteral("RIADOK")});
  if (!riadok)
    return PrepocetStavu();
  const QVariantList& a = *riadok;
  const bool bSadzba = a[1].toInt() != 0, bZaloha = bZalohy && a[4].toInt() > 0;
  try {
    Currency nFakt, nFaktCM, nZal, nZalCM, nDPH, nDPHCM;
    if (bZaloha) {
      nZal = SumaPola(a[2]);
      nZalCM = SumaPola(a[3]);
    } else if (!bSadzba) {
      nFakt = SumaPola(a[2]);
      nFaktCM = SumaPola(a[3]);
    }
    // The record's figures come from zapisaneDPH, so the line's VAT has to be written before this
    // runs. A new line with base 100 and VAT 20 adds 120 to FAKT_SUMA, SUMA and NEUHR_SUMA. A
    // drawing of -60 moves ZALOHA_SUMA, SUMA and NEUHR_SUMA by -60, and its VAT record adds
    // nothing.
    if (bSadzba && !zapisaneDPH->bCerpanie) {
      nDPH = zapisaneDPH->nDPH;
      nDPHCM = zapisaneDPH->nDPHCM;
      nFakt = nFakt + zapisaneDPH->nZaklad + nDPH;
      nFaktCM = nFaktCM + zapisaneDPH->nZakladCM + nDPHCM;
    }
    // The unpaid sums move with the totals: what was paid stays (the residues left out
    // stay the same).
    const auto posun = [this](const char* sPole, const Currency& n) { PosunSumu(QString::fromLatin1(sPole), n); };
    posun("FAKT_SUMA", nFakt);
    posun("FAKT_SUMA_CM", nFaktCM);
    if (Hlavicka.FindField(QStringLiteral("SUMA_DPH"))) {
      posun("SUMA_DPH", nDPH);
      posun("SUMA_DPH_CM", nDPHCM);
    }
    posun("ZALOHA_SUMA", nZal);
    posun("ZALOHA_SUMA_CM", nZalCM);
    posun("SUMA", nFakt + nZal);
    posun("SUMA_CM", nFaktCM + nZalCM);
    posun("NEUHR_SUMA", nFakt + nZal);
    posun("NEUHR_SUMA_CM", nFaktCM + nZalCM);
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// The price typed in the invoice's currency decides: when it is 0, the other is 0 too. On a
// foreign invoice the main-currency price is worked back from the line amount, so 100.00 for a
// quantity of 3 gives 33.3333. A zero quantity with a nonzero price leaves the other price alone,
// which also avoids a division by zero.
void TUCT_FakturaZaznam::JednotkovaCenaRiadku() {
  const Currency nMnozstvo = PoleRiadku("MNOZSTVO").AsCurrency();
  if (Cudzia()) {
    if (PoleRiadku("JEDN_CENA_CM").AsCurrency() == Currency())
      PoleRiadku("JEDN_CENA").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      PoleRiadku("JEDN_CENA").SetAsCurrency(Currency::Divide(PoleRiadku("SUMA_R").AsCurrency(), nMnozstvo, 4,
                                                             Currency::TRound::HalfUp));
  } else {
    if (PoleRiadku("JEDN_CENA").AsCurrency() == Currency())
      PoleRiadku("JEDN_CENA_CM").SetAsCurrency(Currency());
    else if (nMnozstvo != Currency())
      PoleRiadku("JEDN_CENA_CM").SetAsCurrency(PoleRiadku("JEDN_CENA").AsCurrency());
  }
}

// The sign of nSumaCM carries the direction. A drawing line stored as -60 is drawn by
// UlozRiadokFaktury with +60 and passed here as -60, which returns it. If the return fails, the
// VAT record is not deleted.
bool TUCT_FakturaZaznam::VratRiadok(int nDoklad, int nRiadok, int nMena, int nZaloha, const Currency& nSumaCM,
                                 bool bSDPH) {
  // The drawn amount goes back before the VAT record it counts goes.
  Currency nVratene;
  if (nZaloha > 0 && !UpdateCerpanieZalohy(nZaloha, nSumaCM, nMena, bSDPH, nDoklad, nRiadok, nVratene))
    return false;
  return DeleteSumaDPH(nDoklad, nRiadok);
}

// Both sums are rounded to cents first, so smaller remainders don't affect the state. For a total
// of 100, an unpaid 100 gives "Neuhradený", 40 "Čiastočne uhradený", 0 "Uhradený" and -20
// "Nadmerne uhradený". Absolute values make a credit of -100 with -40 unpaid partly paid as well.
// A total of 0 with nothing paid counts as paid unless bNovy is set.
QString TUCT_FakturaZaznam::StavUhrady(const Currency& nSuma, const Currency& nNeuhradene, bool bNovy) {
  const Currency nCelkom = nSuma.RoundHalfUp(2);
  const Currency nUhradene = nCelkom - nNeuhradene.RoundHalfUp(2);
  if ((nUhradene == Currency() && nCelkom != Currency()) || bNovy)
    return QStringLiteral("Neuhradený");
  if (nUhradene == nCelkom)
    return QStringLiteral("Uhradený");
  return nUhradene.Abs() < nCelkom.Abs() ? QStringLiteral("Čiastočne uhradený") : QStringLiteral("Nadmerne uhradený");
}

// The rounding line is recognised by its text alone, compared exactly, so this literal must match
// the text such lines are stored with.
bool TUCT_FakturaZaznam::KopirovatRiadok(const TSYS_DataSet& QP) {
  return QP.FieldByName(QStringLiteral("zaloha")).AsInteger() <= 0 &&
         QP.FieldByName(QStringLiteral("text_r")).AsString() != QStringLiteral("Zaokrúhlenie");
}

bool TUCT_FakturaZaznam::PrepocitatDatumy() {
  return sMode == QLatin1String("I") ||
         SYS_Global->GetLokalVar(SYS_Global->srPrepocitatDatumy).trimmed() == QLatin1String("A");
}

// The undrawn rest is entered negated: an advance of 500 with 200 drawn gives a line of -300. Only
// the amount in the invoice's own currency is set here. An advance that isn't found leaves the
// line unchanged.
void TUCT_FakturaZaznam::VyberZalohu(int nZaloha) {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT parznak, coalesce(sadzba, 0), coalesce(suma, 0) - coalesce(suma_cerp, 0), "
                       "coalesce(suma_cm, 0) - coalesce(suma_cerp_cm, 0) FROM ksz.zalohy WHERE cislo_subjektu = :z"),
        {{QStringLiteral("z"), nZaloha}});
    if (r.RowCount() == 0)
      return;
    SetOdkaz(Polozka, QStringLiteral("ZALOHA"), nZaloha);
    PoleRiadku("TEXT_R").SetAsString(QStringLiteral("Záloha (VS:") + r.AsString(0, 0).trimmed() + QStringLiteral(")"));
    SetOdkaz(Polozka, QStringLiteral("SADZBA"), int(r.AsInteger(0, 1)));
    if (Cudzia())
      PoleRiadku("SUMA_R_CM").SetAsCurrency(-r.AsCurrency(0, 3));
    else
      PoleRiadku("SUMA_R").SetAsCurrency(-r.AsCurrency(0, 2));
  } catch (...) {
    // The line stays as it was.
  }
}

// Clears what VyberZalohu filled in, along with the quantity and prices. The ZALOHA link itself is
// not touched here.
void TUCT_FakturaZaznam::ZrusZalohu() {
  for (const char* s : {"TEXT_R", "SUMA_R", "SUMA_R_CM", "MJ", "MNOZSTVO", "JEDN_CENA", "JEDN_CENA_CM"})
    PoleRiadku(s).Clear();
  SetOdkaz(Polozka, QStringLiteral("SADZBA"), 0);
}

void TUCT_FakturaZaznam::SumaRiadku(bool bAjNulova) {
  if (!Polozka.Editing())
    return;
  const Currency nMnozstvo = PoleRiadku("MNOZSTVO").AsCurrency();
  const char* sCena = Cudzia() ? "JEDN_CENA_CM" : "JEDN_CENA";
  const Currency nCena = PoleRiadku(sCena).AsCurrency();
  if (!bAjNulova && (nMnozstvo == Currency() || nCena == Currency()))
    return;
  // The product is rounded half up to cents: 2.5 times 1.25 is 3.125 and becomes 3.13. Only the
  // amount in the invoice's currency is written.
  PoleRiadku(Cudzia() ? "SUMA_R_CM" : "SUMA_R")
      .SetAsCurrency(Currency::Multiply(nMnozstvo, nCena, 2, Currency::TRound::HalfUp));
}

// The residues must be read while the line still exists, since they are stored on the lines.
// nSumaRoz carries the earlier total over to PoVymazaniRiadku, which hands it to
// UpdateRozdielZalohy.
bool TUCT_FakturaZaznam::FBeforeDeletePolozkaInTrans() {
  const int nRiadok = PoleRiadku("RIADOK").AsInteger();
  if (!GetRozdielZalohy(nCislo_subjektu, strana.sTyp, nSumaRoz))
    return false;
  return VratRiadok(nCislo_subjektu, nRiadok, Pole("MENA").AsInteger(), PoleRiadku("ZALOHA").AsInteger(),
                    PoleRiadku("SUMA_R_CM").AsCurrency(), PoleRiadku("SADZBA").AsInteger() > 0);
}

namespace {
// Kept with its %1 open: the helpers receive the template as it is, and FBeforeDelete fills in the
// document's reference when its payment check throws.
const QString sChybaVymazaniaFaktury = QStringLiteral("Chyba pri vymazaní dokladu %1 !");
} // namespace

bool TUCT_FakturaZaznam::FBeforeDelete(int nCislo) {
  if (bStrazVymazu && !StrazVymazu(nCislo, sChybaVymazaniaFaktury))
    return false;
  try {
    if (JeUhradaFaktury(nCislo)) {
      SYS_Error->SetFail(QStringLiteral("Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(sChybaVymazaniaFaktury.arg(GetReferSubjektu(nCislo)), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_FakturaZaznam::FBeforeDeleteInTrans(int nCislo) {
  return VymazRiadkyDokladu(
      nCislo, sChybaVymazaniaFaktury, QStringLiteral("Vymazanie položiek dokladu %1 nebolo úspešné !"),
      [nCislo](const TSYS_Result& h, const TSYS_Result& r, int i) {
        const int nMena = h.RowCount() > 0 ? int(h.AsInteger(0, h.Column(QStringLiteral("mena")))) : 0;
        // An advance invoice's lines draw nothing: its description has no drawing columns.
        const int cZaloha = r.Column(QStringLiteral("zaloha"));
        const int nZaloha = cZaloha >= 0 ? int(r.AsInteger(i, cZaloha)) : 0;
        // The columns suma_r_cm and sadzba are looked up only for a drawing line, because the
        // conditions on nZaloha come first. That order is what lets lines without drawing columns
        // pass through here.
        return VratRiadok(nCislo, int(r.AsInteger(i, r.Column(QStringLiteral("riadok")))), nMena, nZaloha,
                          nZaloha > 0 ? r.AsCurrency(i, r.Column(QStringLiteral("suma_r_cm"))) : Currency(),
                          nZaloha > 0 && r.AsInteger(i, r.Column(QStringLiteral("sadzba"))) > 0);
      });
}

// The VAT record is written for every line, new or edited, before any drawing takes place. For a
// drawing line both flags are raised together, because its amount includes VAT while an ordinary
// line's amount does not.
bool TUCT_FakturaZaznam::UlozRiadokFaktury(const QString& sOdsek, const QDate& dDPH, const QDate& dSadzby) {
  const int nZaloha = PoleRiadku("ZALOHA").AsInteger();
  const bool bCerpanie = nZaloha > 0;
  TSumaDPHRiadku r;
  r.sZnamienko = strana.sZnamienko;
  r.sOdsek = sOdsek;
  r.dDatumDPH = dDPH;
  r.dDatumKurzu = dSadzby;
  r.bSDPH = r.bCerpanie = bCerpanie;
  if (!SaveSumaDPHObdobia(r))
    return false;
  JednotkovaCenaRiadku();
  // A drawing line draws once, when it is first saved.
  if (sModeP != QLatin1String("I") || !bCerpanie)
    return true;
  if (!UpdateCerpanieZalohy(nZaloha, -PoleRiadku("SUMA_R_CM").AsCurrency(), Pole("MENA").AsInteger(),
                            PoleRiadku("SADZBA").AsInteger() > 0, nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(),
                            nSumaZalohy))
    return false;
  // UpdateCerpanieZalohy hands back the drawn main-currency amount in nSumaZalohy. It is stored
  // negated so that it has the same sign as the line's own negative amount.
  PoleRiadku("ZAL_SUMA").SetAsCurrency(-nSumaZalohy);
  return true;
}

// Expects the line to be gone already, as PrepocetStavu sums what the table still holds. The
// corrective flag depends on those fresh sums, so it can't be set earlier.
bool TUCT_FakturaZaznam::PoVymazaniRiadku() {
  if (!PrepocetStavu())
    return false;
  if (Pole("FAKT_SUMA_CM").AsCurrency() < Currency())
    Pole("OPRAVNY").SetAsString(QStringLiteral("A"));
  // The lines the record holds show what the database keeps: the next save of a
  // shown form sums its residues from them.
  bool bZmenene = false;
  if (!UpdateRozdielZalohy(Hlavicka, strana.sTyp, nSumaRoz, &bZmenene))
    return false;
  if (bZmenene)
    bRefreshPolozka = true;
  return true;
}

bool TUCT_FakturaZaznam::FAfterResetPolozka() {
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  PoleRiadku("TEXT_R").SetAsString(Pole("NAZOV").AsString());
  // Advance invoices carry no control-statement section.
  if (Polozka.FindField(QStringLiteral("KOD_KV")) && Hlavicka.FindField(QStringLiteral("KOD_KV")))
    PoleRiadku("KOD_KV").SetAsString(Pole("KOD_KV").AsString());
  return true;
}

// ---- the line's closed-period check and the waiting payments asked in the save's first trip

QList<TSYS_Connection::TRead> TUCT_FakturaZaznam::CitaniaUlozenia() const {
  return CitanieUzavierkyRiadku() + KodDPHNovehoDokladu();
}

// A shown invoice pairs the waiting payments after its save: they are locked with it.
std::optional<TSYS_Connection::TRead> TUCT_FakturaZaznam::CitanieSoZaznamom() const {
  if (bVizualny && !sParovanie.isEmpty())
    return CitanieCakajucichUhrad(Hlavicka, sParovanie);
  return std::nullopt;
}

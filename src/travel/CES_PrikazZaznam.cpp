/*
 * Holds the rules of a travel order: it reads the vehicle of the folder, checks and prices new
 * legs, and derives header fields from the saved legs. FAfterReset and FAfterRetrieve fill the
 * base and speed that the later steps rely on. A new leg gets its default date in
 * FAfterResetPolozka; FKontrolaPolozka then normalises its times, tests it against the saved legs
 * and computes its amounts. Ulozene supplies the first and last leg from the database, so a leg
 * still being edited is not in its result. Database errors raised as EKolmar are caught in the
 * methods that query and reported through SYS_Error.
 */
#include "travel/CES_PrikazZaznam.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_Connection.h"

namespace {
// If several vehicles share a folder, the one with the lowest number is taken, so the choice is
// the same at each read.
const QString sVozidloZlozky = QStringLiteral(
    "SELECT cislo_subjektu, odchod, tempo FROM ksz.ces_vozidlo WHERE zlozka_ces = :zlozka ORDER BY cislo_subjektu LIMIT 1");
const QString sChybaVypoctu = QStringLiteral("Chyba pri výpočte cestovného !");
constexpr int nDen = 1440;

// The band of a calendar day of nMinut minutes of the trip: 0 for a day without any.
int Pasmo(int nMinut) {
  // The result is an index into the four rates, and -1 tells Stravne to add nothing. Negative
  // minutes, from an arrival before the departure, end here too.
  if (nMinut <= 0)
    return -1;
  // The limits are in minutes, and 720 and 1080 still belong to the lower band: 299 gives band 0,
  // 300 and 720 give 1, 721 and 1080 give 2, and 1081 gives 3.
  if (nMinut < 300)
    return 0;
  if (nMinut <= 720)
    return 1;
  if (nMinut <= 1080)
    return 2;
  return 3;
}
} // namespace

TSYS_ZaznamPopis TCES_PrikazZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ces_cesty_hlavicka"))
      .Stlpce({QStringLiteral("datum_zac"), QStringLiteral("vozidlo"), QStringLiteral("miesto_rok"),
               QStringLiteral("ucet_text")})
      .Odkaz(QStringLiteral("ucel_cesty"))
      .Pole(QStringLiteral("datum_zac"))
      .Popis(QStringLiteral("Dátum"))
      .Pole(QStringLiteral("ucet_text"))
      .Popis(QStringLiteral("Účel cesty"))
      .Pole(QStringLiteral("miesto_rok"))
      .Popis(QStringLiteral("Miesto rokovania"));
}

TSYS_ZaznamPopis TCES_PrikazZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.ces_cesty_polozka"));
  p.Odkaz(QStringLiteral("kod_cesty"))
      .Stlpce({QStringLiteral("datum"), QStringLiteral("cas_o"), QStringLiteral("cas_p"), QStringLiteral("strata_cas"),
               QStringLiteral("praca_zac"), QStringLiteral("praca_kon")});
  for (const char* s : {"cestovne", "stravne", "noclazne", "strata_suma", "vedl_vyd", "spolu", "upravene"})
    p.Stlpec(QString::fromLatin1(s)).Suma();
  p.Stlpec(QStringLiteral("km")).Format(QStringLiteral(",0.0"));
  // The places are not stored on the leg but looked up through kod_cesty, so a change to the
  // route's places shows on the legs already saved with it.
  for (const char* s : {"odchod", "prichod"})
    p.Vyraz(QString::fromLatin1(s), QStringLiteral("(SELECT v.%1 FROM ksz.ces_vzdialenosti v WHERE v.cislo_subjektu = "
                                                   "ksz.ces_cesty_polozka.kod_cesty)")
                                        .arg(QString::fromLatin1(s)));
  return p;
}

TCES_PrikazZaznam::TCES_PrikazZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// ---- times and the allowance

bool TCES_PrikazZaznam::RovnakeMiesto(const QString& a, const QString& b) {
  // Two empty texts count as the same place, so callers that compare with the base also test for
  // emptiness.
  return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

int TCES_PrikazZaznam::Minuty(const QString& sCas) {
  const QString s = NormalizujCas(sCas);
  // An empty time gives 0 and "0735" gives 7 * 60 + 35 = 455. The range is not checked here, so
  // the text should have passed PlatnyCas where the result matters.
  return s.left(2).toInt() * 60 + s.mid(2, 2).toInt();
}

QString TCES_PrikazZaznam::NormalizujCas(const QString& sCas) {
  if (sCas.trimmed().isEmpty())
    return {};
  // The text is cut by position, two characters for the hours and two for the minutes, and blanks
  // in either half become zeros: " 8 5" gives "0805".
  return PadLeft(sCas.left(2).trimmed(), 2, QStringLiteral("0")) + PadLeft(sCas.mid(2, 2).trimmed(), 2, QStringLiteral("0"));
}

bool TCES_PrikazZaznam::PlatnyCas(const QString& sCas) {
  // The comparison uses the normalised text, so "0" is refused just like "0000".
  return IsPlatnyCas(sCas) && NormalizujCas(sCas) != QLatin1String("0000");
}

Currency TCES_PrikazZaznam::Stravne(const QDate& dOd, const QString& sOdchod, const QDate& dDo, const QString& sPrichod,
                                    const Currency (&aSadzby)[4]) {
  const int nOdchod = Minuty(sOdchod), nPrichod = Minuty(sPrichod);
  const qint64 nDni = dOd.daysTo(dDo);
  Currency spolu;
  const auto pridaj = [&](int nMinut) {
    if (const int n = Pasmo(nMinut); n >= 0)
      spolu += aSadzby[n];
  };
  // Within one day only the difference of the times counts: 0730 to 1500 is 450 minutes, band 1.
  // daysTo returns 0 when either date is invalid, so that case is handled as a single day as well.
  if (nDni <= 0) {
    pridaj(nPrichod - nOdchod);
    return spolu;
  }
  // A longer trip is split at midnight. Leaving at 2000 on the 1st and arriving at 1000 on the 3rd
  // gives 240, 1440 and 600 minutes, so the sum is the rates of bands 0, 3 and 1.
  pridaj(nDen - nOdchod);
  for (qint64 i = 1; i < nDni; ++i)
    pridaj(nDen);
  pridaj(nPrichod);
  return spolu;
}

// ---- the vehicle

bool TCES_PrikazZaznam::NacitajVozidlo(bool bNovy) {
  try {
    const quint64 nTransakcia = Hlavicka.Connection()->Transakcia();
    // The remembered vehicle is reused only inside the same transaction and for the same folder.
    // Outside a transaction the number is 0 and the vehicle is read afresh, so changed master data
    // is picked up.
    if (nTransakcia == 0 || nTransakcia != nTransakciaVozidla || nZlozkaVozidla != nCislo_zlozky) {
      const TSYS_Result r = Hlavicka.Connection()->Exec(sVozidloZlozky, {{QStringLiteral("zlozka"), nCislo_zlozky}});
      // A folder without a vehicle gives 0, an empty base and zero speed instead of an error at
      // this point.
      nAutoID = r.RowCount() > 0 ? static_cast<int>(r.AsInteger(0, 0)) : 0;
      sStanoviste = r.RowCount() > 0 ? r.AsString(0, 1).trimmed() : QString();
      nRychlost = r.RowCount() > 0 ? r.AsCurrency(0, 2) : Currency();
      nTransakciaVozidla = nTransakcia;
      nZlozkaVozidla = nCislo_zlozky;
    }
    // A new order takes the vehicle's number into its header. A loaded order keeps its stored
    // vozidlo, but loading fails if its folder's vehicle has no base, because the end of a trip
    // could not be recognised without one.
    if (bNovy)
      Pole("vozidlo").SetAsInteger(nAutoID);
    else if (nCislo_zlozky > 0 && sStanoviste.isEmpty())
      throw EKolmar(QStringLiteral("Nie je nastavené stanovište vozidla !"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní parametrov vozidla !"), e.Text()));
    return false;
  }
  return true;
}

bool TCES_PrikazZaznam::FAfterReset() { return NacitajVozidlo(true); }

bool TCES_PrikazZaznam::FAfterRetrieve() { return NacitajVozidlo(false); }

// ---- the saved legs

TCES_PrikazZaznam::TUlozene TCES_PrikazZaznam::Ulozene() {
  TUlozene u;
  // An order not yet saved has no number and so no saved legs.
  if (nCislo_subjektu <= 0)
    return u;
  try {
    // First and last are decided by riadok, not by date. A single leg appears in both roles, and
    // an order without legs gives no row at all. The LEFT JOIN keeps a leg whose route is not
    // found, with an empty arrival place.
    const TSYS_Result r = Hlavicka.Connection()->Exec(
        QStringLiteral("WITH r AS (SELECT p.riadok, p.datum, p.cas_o, p.cas_p, v.prichod FROM ksz.ces_cesty_polozka p "
                       "LEFT JOIN ksz.ces_vzdialenosti v ON v.cislo_subjektu = p.kod_cesty WHERE p.cislo_subjektu = :cs) "
                       "SELECT f.datum, f.cas_o, l.datum, l.cas_p, l.prichod "
                       "FROM (SELECT * FROM r ORDER BY riadok LIMIT 1) f, (SELECT * FROM r ORDER BY riadok DESC LIMIT 1) l"),
        {{QStringLiteral("cs"), nCislo_subjektu}});
    if (r.RowCount() == 0)
      return u;
    u.dPrvy = r.AsDate(0, 0);
    u.sPrvyOdchod = r.AsString(0, 1).trimmed();
    u.dPosledny = r.AsDate(0, 2);
    u.sPoslednyPrichod = r.AsString(0, 3).trimmed();
    u.sPoslednePrichodMiesto = r.AsString(0, 4).trimmed();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní posledného dátumu pre cestovný príkaz !"), e.Text()));
    // A fresh empty value is returned, so a failure halfway through cannot hand on a partly filled
    // result.
    return {};
  }
  return u;
}

bool TCES_PrikazZaznam::Ukoncuje() { return !sStanoviste.isEmpty() && RovnakeMiesto(Riadok("prichod"), sStanoviste); }

// ---- a new leg

void TCES_PrikazZaznam::NormalizujCasy() {
  for (const char* s : {"cas_o", "cas_p", "praca_zac", "praca_kon"}) {
    const QString sCas = Riadok(s);
    if (!sCas.trimmed().isEmpty() && NormalizujCas(sCas) != sCas)
      PoleRiadku(s).SetAsString(NormalizujCas(sCas));
  }
  const QString sOdchod = Riadok("cas_o");
  // A typed arrival is left as it is, and the speed must be positive because it is the divisor
  // below.
  if (nRychlost <= Currency(0) || !Riadok("cas_p").trimmed().isEmpty() || !IsPlatnyCas(sOdchod))
    return;
  // Minutes of travel at the average speed, rounded half away from zero.
  const Currency minuty = Currency::MultiplyDivide(PoleRiadku("km").AsCurrency(), Currency(60), nRychlost, 0,
                                                   Currency::TRound::HalfUp);
  // Raw counts ten-thousandths, hence the division. For 70 km at 80 km/h the 52.5 minutes round to
  // 53, so a departure at 0830 (510) gives 563, proposed as "0923".
  const qint64 nPrichod = Minuty(sOdchod) + minuty.Raw() / 10000;
  // Exactly 1440 is excluded too: 2330 plus 30 minutes would read "2400", which is not a time of
  // day.
  if (nPrichod >= nDen)
    return; // the leg would end on another day: no proposal
  PoleRiadku("cas_p").SetAsString(PadLeft(QString::number(nPrichod / 60), 2, QStringLiteral("0")) +
                                  PadLeft(QString::number(nPrichod % 60), 2, QStringLiteral("0")));
}

bool TCES_PrikazZaznam::VypocetCestovneho() {
  // An incomplete leg is not an error: the amounts stay as they are and the caller gets true.
  if (Polozka.State() == TDataSetState::Browse || Riadok("cas_o").trimmed().isEmpty() ||
      Riadok("cas_p").trimmed().isEmpty() || PoleRiadku("km").AsCurrency() == Currency(0))
    return true;
  try {
    const TUlozene u = Ulozene();
    // The rates are read at each computation and are not kept with the base and speed. The vehicle
    // is the one of the folder (nAutoID), not the header's vozidlo.
    const TSYS_Result r = Hlavicka.Connection()->Exec(
        QStringLiteral("SELECT cena_km, st1, st2, st3, st4 FROM ksz.ces_vozidlo WHERE cislo_subjektu = :v"),
        {{QStringLiteral("v"), nAutoID}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Vozidlo príkazu neexistuje !"));
    const Currency sadzba = r.AsCurrency(0, 0);
    const Currency aSadzby[4] = {r.AsCurrency(0, 1), r.AsCurrency(0, 2), r.AsCurrency(0, 3), r.AsCurrency(0, 4)};
    const QDate dDatum = PoleRiadku("datum").AsDate();
    Currency stravne;
    // With saved legs the allowance runs from the first saved departure to this arrival. Without
    // any, this leg is the whole trip, out and back, and its own times are used. A leg that does
    // not finish the trip gets 0.
    if (Ukoncuje())
      stravne = u.dPrvy.isValid() ? Stravne(u.dPrvy, u.sPrvyOdchod, dDatum, Riadok("cas_p"), aSadzby)
                                  : Stravne(dDatum, Riadok("cas_o"), dDatum, Riadok("cas_p"), aSadzby);
    PoleRiadku("stravne").SetAsCurrency(stravne);
    // A leg on the same date as the last saved one had no night in between, so lodging is cleared.
    // For the first leg there is no earlier date and the typed amount stays.
    if (u.dPosledny.isValid() && dDatum == u.dPosledny)
      PoleRiadku("noclazne").SetAsCurrency(Currency(0));
    const Currency cestovne = Currency::Multiply(PoleRiadku("km").AsCurrency(), sadzba, 2, Currency::TRound::HalfUp);
    PoleRiadku("cestovne").SetAsCurrency(cestovne);
    // The lodging is read back from the field, so the sum must come after the clearing above.
    const Currency spolu = stravne + PoleRiadku("noclazne").AsCurrency() + PoleRiadku("strata_suma").AsCurrency() +
                           PoleRiadku("vedl_vyd").AsCurrency() + cestovne;
    PoleRiadku("spolu").SetAsCurrency(spolu);
    // The adjusted total starts again from the computed one, which overwrites an adjustment made
    // before this call.
    PoleRiadku("upravene").SetAsCurrency(spolu);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChybaVypoctu, e.Text()));
    return false;
  }
  return true;
}

bool TCES_PrikazZaznam::FKontrolaPolozka() {
  // Legs already saved pass without checks or recomputation; the rules below compare against the
  // last saved leg, which for them could be the leg itself.
  if (Polozka.State() != TDataSetState::Insert)
    return true;
  // Must come before the times are read below, since it may also fill an empty arrival, which
  // would otherwise be refused.
  NormalizujCasy();
  const TUlozene u = Ulozene();
  const QDate dDatum = PoleRiadku("datum").AsDate();
  const QString sOdchod = Riadok("cas_o"), sPrichod = Riadok("cas_p");
  bool bOk = true;
  // The first broken rule wins, and the order matters: the date is validated before it is
  // compared, and each time passes PlatnyCas before Minuty converts it. If the last leg arrived on
  // 5 May at 1430, a new leg that day must leave at 1430 or later, while on 6 May any valid
  // departure passes.
  if (PoleRiadku("kod_cesty").AsInteger() <= 0)
    bOk = OdmietniPolozku(QStringLiteral("Kód cesty je povinný údaj !"), QStringLiteral("kod_cesty_refer"));
  else if (!dDatum.isValid())
    bOk = OdmietniPolozku(QStringLiteral("Dátum zahájenia cesty je povinný údaj !"), QStringLiteral("datum"));
  else if (u.dPosledny.isValid() && u.dPosledny > dDatum)
    bOk = OdmietniPolozku(QStringLiteral("Dátum nemôže byť menší ako na predchádzajúcom riadku !"), QStringLiteral("datum"));
  else if (!PlatnyCas(sOdchod))
    bOk = OdmietniPolozku(QStringLiteral("Čas odchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas "
                                         "nesmie byť rovný nule !"),
                          QStringLiteral("cas_o"));
  else if (!u.sPoslednyPrichod.isEmpty() && u.dPosledny >= dDatum && Minuty(sOdchod) < Minuty(u.sPoslednyPrichod))
    bOk = OdmietniPolozku(QStringLiteral("Čas odchodu nemôže byť menší, ako čas príchodu\rna predchádzajúcom riadku !"),
                          QStringLiteral("cas_o"));
  else if (!PlatnyCas(sPrichod))
    bOk = OdmietniPolozku(QStringLiteral("Čas príchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas "
                                         "nesmie byť rovný nule !"),
                          QStringLiteral("cas_p"));
  else if (Minuty(sPrichod) < Minuty(sOdchod))
    bOk = OdmietniPolozku(QStringLiteral("Čas príchodu nemôže byť menší, ako čas odchodu !"), QStringLiteral("cas_p"));
  // The amounts of what was typed, refused or not.
  VypocetCestovneho();
  return bOk;
}

bool TCES_PrikazZaznam::FBeforeResetPolozka() {
  if (nCislo_subjektu <= 0)
    return true;
  const TUlozene u = Ulozene();
  // The trip counts as finished when the last saved leg arrives at the base. The emptiness test
  // keeps a leg without an arrival place from matching an empty base.
  if (!u.sPoslednePrichodMiesto.isEmpty() && RovnakeMiesto(u.sPoslednePrichodMiesto, sStanoviste)) {
    SYS_Error->SetFail(QStringLiteral("Pracovná cesta bola ukončená!"));
    return false;
  }
  return true;
}

bool TCES_PrikazZaznam::FAfterResetPolozka() {
  const QDate dPosledny = Ulozene().dPosledny;
  // A new leg continues on the date of the last saved one, the earliest that FKontrolaPolozka
  // accepts; the first leg starts with today's date.
  PoleRiadku("datum").SetAsDate(dPosledny.isValid() ? dPosledny : SYS_Global->GetCurDate());
  for (const char* s : {"cestovne", "stravne", "noclazne", "strata_suma", "vedl_vyd", "spolu", "upravene", "km"})
    PoleRiadku(s).SetAsCurrency(Currency(0));
  return true;
}

bool TCES_PrikazZaznam::FBeforeDeletePolozka() {
  const int nRiadok = PoleRiadku("riadok").AsInteger();
  try {
    const int nPosledny = Hlavicka.Connection()
                              ->Value(QStringLiteral("SELECT max(riadok) FROM ksz.ces_cesty_polozka WHERE cislo_subjektu = :cs"),
                                      {{QStringLiteral("cs"), nCislo_subjektu}})
                              .toInt();
    // Deleting from the middle would break what later legs were checked and priced against: their
    // dates and times follow the leg before, and the finishing leg's allowance counts from the
    // first. With no saved legs the maximum reads as 0, so nothing is held back.
    if (nRiadok < nPosledny) {
      SYS_Error->SetFail(QStringLiteral("Vymazávanie je povolené len od posledného riadku!"));
      return false;
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
  return true;
}

// ---- the header

bool TCES_PrikazZaznam::FKontrola() {
  if (Pole("ucet_text").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Účel cesty je povinný údaj !"), QStringLiteral("ucet_text"));
  return true;
}

bool TCES_PrikazZaznam::FBeforeUpdate() {
  try {
    TSYS_Connection& c = *Hlavicka.Connection();
    const TUlozene u = Ulozene();
    // An unfinished trip only draws a warning; the save goes on.
    if (!RovnakeMiesto(u.sPoslednePrichodMiesto, sStanoviste) || u.sPoslednePrichodMiesto.isEmpty())
      SYS_Error->SetWarning(QStringLiteral("Pracovná cesta ešte nie je ukončená !"));
    // The base is left out, so the list names the places visited, in the order of the legs. A
    // place visited twice appears twice.
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT rtrim(v.prichod) FROM ksz.ces_cesty_polozka p JOIN ksz.ces_vzdialenosti v "
                       "ON v.cislo_subjektu = p.kod_cesty WHERE p.cislo_subjektu = :cs AND v.prichod IS NOT NULL "
                       "AND lower(rtrim(v.prichod)) <> lower(rtrim(:stanoviste)) ORDER BY p.riadok"),
        {{QStringLiteral("cs"), nCislo_subjektu}, {QStringLiteral("stanoviste"), sStanoviste}});
    QString sMiesta;
    for (int i = 0; i < r.RowCount(); ++i)
      sMiesta += r.AsString(i, 0) + QStringLiteral(", ");
    // Removes the separator after the last place; on an empty text it does nothing.
    sMiesta.chop(2);
    // Whole places are dropped from the end until the text fits.
    while (sMiesta.size() > 100)
      sMiesta.truncate(qMax<qsizetype>(0, sMiesta.lastIndexOf(QLatin1Char(','))));
    Pole("miesto_rok").SetAsString(sMiesta);
    // The start date follows the first saved leg, replacing what the header held. The order list
    // filters by this date, and Generuj selects a month's orders by it.
    Pole("datum_zac").SetAsDate(u.dPrvy.isValid() ? u.dPrvy : SYS_Global->GetCurDate());
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri aktualizácií hlavičky (dátum, miesto rokovania) !"), e.Text()));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TCES_PrikazForm, TCES_PrikazZaznam);
